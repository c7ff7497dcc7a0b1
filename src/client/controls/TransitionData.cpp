/*
 * Computes the boxes between which windows open and close. The setters work on the shared
 * rectangle itself, so other holders of it see the move as well.
 */
#include "client/controls/TransitionData.h"

namespace client {

void clampInto(Rect& box, const Rect& area) {
    // A box that is too large in one direction is left alone in both. For one that fits, at most
    // one edge per axis sticks out: with an area from 0 to 1000, a box at 900 that is 200 wide
    // moves to 800.
    if (area.encloses(box) || area.width < box.width || area.height < box.height)
        return;
    if (box.x < area.x)
        box.x = area.x;
    if (box.y < area.y)
        box.y = area.y;
    if (box.right() > area.right())
        box.x = area.right() - box.width;
    if (box.bottom() > area.bottom())
        box.y = area.bottom() - box.height;
}

void TransitionData::setSourceBound(SharedRect bound) {
    sourceBound = std::move(bound);
    if (sourceBound && sourceConstrain)
        clampInto(*sourceBound, *sourceConstrain);
}

void TransitionData::setDestinationBound(SharedRect bound) {
    destinationBound = std::move(bound);
    if (destinationBound && destinationConstrain)
        clampInto(*destinationBound, *destinationConstrain);
}

// A box 500 high loses 50 at the top and 50 at the bottom, so it starts 400 high around the same
// middle.
TransitionData TransitionData::growInto(const Rect& box) {
    return {.transition = Ease::OutBack, .sourceBound = box.inflated(0, -0.1 * box.height), .destinationBound = box};
}

// Time, delay and constraints are not taken over from the opening; they fall back to their
// defaults.
TransitionData TransitionData::reversed() const {
    return {.sourceAlpha = 1,
            .destinationAlpha = 0,
            .transition = Ease::In,
            .sourceBound = destinationBound,
            .destinationBound = sourceBound};
}

Rect centeredOnStage(double width, double height) {
    return {(stageWidth() - width) / 2, (stageHeight() - height) / 2, width, height};
}

} // namespace client
