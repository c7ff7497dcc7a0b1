/*
 * Plays an endless demonstration in which the end of each finger movement starts the next step.
 * The finger presses down at the first point, visits the others in order, lifts off at the last
 * and begins again. The card frame is a child of the finger, so it follows along and has tweens
 * only for its own fading and scaling.
 */
#include "client/controls/overlays/tutorial/TutorialSwipeOverlay.h"

namespace client {

namespace {

constexpr Point LIFTED{0, -200};
constexpr double LIFTED_SCALE = 1.3;
constexpr double TILT = -0.3;

} // namespace

void TutorialSwipeOverlay::initialize() {
    TutorialOverlay::initialize();
    setTouchable(false);
}

void TutorialSwipeOverlay::transitionInCompleted() {
    TutorialOverlay::transitionInCompleted();
    if (task_.points.empty())
        return;
    finger_ = add<Sprite>();
    finger_->setAlpha(0);
    finger_->setScale(LIFTED_SCALE);

    cardFrame_ = finger_->add<Image>(getTexture("cards/tutor-frame"));
    cardFrame_->alignPivot();
    // Cancels the tilt of the pressed finger, 0.3 against -0.3, so the card stands upright while
    // it is dragged.
    cardFrame_->setRotation(-TILT);
    cardFrame_->setAlpha(0);
    cardFrame_->setScale(0);
    finger_->add<Image>(getTexture("hand"))->alignPivot(0, 0.8);
    stepFirst();
}

void TutorialSwipeOverlay::endShow() {
    if (finger_)
        finger_->dispose();
}

void TutorialSwipeOverlay::stepFirst() {
    finger_->setPosition(task_.points.front() + LIFTED);
    moveFinger(0.5, task_.points.front(), true).onComplete([this] { stepMid(0); });
    tween(*cardFrame_, 0.4s, Ease::Out).delay(0.8s).to(Prop::alpha, 1).to(Prop::scale, 1);
}

void TutorialSwipeOverlay::stepMid(std::size_t index) {
    // With three points, indices 0 and 1 lead to the next point and index 2 lifts off. A single
    // point goes from pressing straight to lifting.
    if (index + 1 >= task_.points.size())
        return stepLast();
    moveFinger(1, task_.points[index + 1], true).onComplete([this, index] { stepMid(index + 1); });
}

void TutorialSwipeOverlay::stepLast() {
    moveFinger(0.7, task_.points.back() + LIFTED, false).onComplete([this] { stepFirst(); });
    // With a single point the lift starts after 0.8 s, just when the card's delayed appearance is
    // due. Without this stop the two tweens would pull the card opposite ways.
    cardFrame_->stopTweens();
    tween(*cardFrame_, 0.3s, Ease::In).to(Prop::alpha, 0).to(Prop::scale, 0);
}

Tween& TutorialSwipeOverlay::moveFinger(double time, Point to, bool pressed) {
    return tween(*finger_, time * 1.6s, Ease::InOut)
        .moveTo(to)
        .to(Prop::alpha, pressed ? 1 : 0)
        .to(Prop::scale, pressed ? 1 : LIFTED_SCALE)
        .to(Prop::rotation, pressed ? TILT : 0);
}

} // namespace client
