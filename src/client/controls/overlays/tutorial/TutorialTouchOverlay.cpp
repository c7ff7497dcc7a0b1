/*
 * Shows a hand at the step's first point, inside a container that belongs to other code. The
 * overlay therefore has to take the hand away itself, both when it closes and when it is disposed.
 */
#include "client/controls/overlays/tutorial/TutorialTouchOverlay.h"

#include "client/controls/animations/HandPoint.h"
#include "client/models/AppModel.h"
#include "client/views/BattleFieldView.h"

namespace client {

TutorialTouchOverlay::TutorialTouchOverlay(TutorialTask task, Weak<Sprite> context)
    : TutorialOverlay(std::move(task)), context_(std::move(context)) {}

TutorialTouchOverlay::TutorialTouchOverlay(Point point, Weak<Sprite> context)
    : TutorialTouchOverlay(
          {.type = TutorialTask::TYPE_TOUCH, .points = {point}, .startAfter = 100ms, .skipableAfter = 200ms},
          std::move(context)) {}

void TutorialTouchOverlay::transitionInStarted() {
    TutorialOverlay::transitionInStarted();
    overlay_->setAlpha(0);
    // The context is held weakly and may be gone by now, in which case the battle field takes its
    // place. With neither, or without a point, no hand is made.
    const Ref<Sprite> given = context_.lock();
    if (const Ref<Sprite> context = given ? given : appModel().battleFieldView; context && !task_.points.empty())
        hand_ = context->add<HandPoint>(task_.points.front().x, task_.points.front().y);
}

void TutorialTouchOverlay::endShow() {
    if (hand_)
        hand_->dispose();
}

void TutorialTouchOverlay::onDispose() {
    // Covers a disposal that did not go through close, which would otherwise leave the hand in its
    // container.
    endShow();
    TutorialOverlay::onDispose();
}

} // namespace client
