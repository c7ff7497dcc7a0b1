/*
 * Tweens a popup's position and size between the boxes of its transitions and fits it to a stage
 * whose height changes. The planned height is noted whenever an opening starts, and later boxes
 * are worked out against it. A resize during the opening is left alone and made up for when the
 * opening completes.
 */
#include "client/controls/popups/AbstractPopup.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace client {
namespace {

/// A box that no longer fits the stage is made this much lower than it.
constexpr double LEAST_ROOM = 96;

void moveInto(Tween& tween, const Rect& box) {
    tween.moveTo({box.x, box.y}).to(Prop::width, box.width).to(Prop::height, box.height);
}

} // namespace

AbstractPopup::AbstractPopup() {
    closeOnStage = false;
    closeOnOverlay = true;
}

void AbstractPopup::close(bool dispose) {
    // Members are still read after the base class has closed, so the popup must outlive that call.
    const auto alive = keepAlive();
    BaseOverlay::close(dispose);
    if (!parent() || !transitionOut)
        return;
    moveInto(startClosing(dispose), refitted(transitionOut->destinationBound.value()));
    playSound("whoosh");
}

void AbstractPopup::initialize() {
    BaseOverlay::initialize();
    if (!transitionIn)
        transitionIn = TransitionData::growInto(centeredOnStage(stageWidth() - 240, 400));
    // Taken from the opening as it is now; a box changed later in `transitionIn` does not reach
    // the closing.
    if (!transitionOut)
        transitionOut = transitionIn->reversed();
    rejustLayoutByTransitionData();
    Stage::current().on(Event::RESIZE, this, &AbstractPopup::followStage);
}

void AbstractPopup::rejustLayoutByTransitionData() {
    plannedHeight_ = stageHeight();
    const Rect source = transitionIn->sourceBound.value();
    setPosition(source.x, source.y);
    setSize(source.width, source.height);
    moveInto(startOpening(), transitionIn->destinationBound.value());
    playSound("whoosh");
}

void AbstractPopup::transitionInCompleted() {
    BaseOverlay::transitionInCompleted();
    if (plannedHeight_ != stageHeight())
        followStage();
}

Rect AbstractPopup::refitted(Rect box) const {
    const double plannedRoom = std::max(0.0, plannedHeight_ - box.height);
    // A box of height 400 at y 300, planned for a stage of 1000, has 600 of room. On a stage of
    // 800 it keeps its height and moves to 300 * 400 / 600 = 200; on one of 450 it shrinks to 354
    // and moves to 48. A box planned with less than 96 of room keeps that smaller room instead.
    box.height = std::min(box.height, stageHeight() - std::min(plannedRoom, LEAST_ROOM));
    if (followsBottom_)
        box.y += stageHeight() - plannedHeight_;
    else if (plannedRoom > 0)
        box.y *= (stageHeight() - box.height) / plannedRoom;
    return box;
}

void AbstractPopup::followStage() {
    if (transitionState() != TransitionData::STATE_IN_COMPLETED || isClosing())
        return;
    const Rect box = refitted(transitionIn->destinationBound.value());
    setY(box.y);
    setHeight(box.height);
}

} // namespace client
