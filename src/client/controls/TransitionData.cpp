#include "client/controls/TransitionData.h"

#include <algorithm>

namespace client {
namespace {

Rect constrained(Rect box, const std::optional<Rect>& area) {
    if (area && box.width <= area->width && box.height <= area->height) {
        box.x = std::max(area->x, std::min(box.x, area->right() - box.width));
        box.y = std::max(area->y, std::min(box.y, area->bottom() - box.height));
    }
    return box;
}

} // namespace

TransitionData TransitionData::growInto(const Rect& box) {
    return {.transition = Ease::OutBack, .sourceBound = box.inflated(0, -0.1 * box.height), .destinationBound = box};
}

Rect TransitionData::source() const {
    return constrained(sourceBound, sourceConstrain);
}

Rect TransitionData::destination() const {
    return constrained(destinationBound, destinationConstrain);
}

TransitionData TransitionData::reversed() const {
    return {.sourceAlpha = 1,
            .destinationAlpha = 0,
            .transition = Ease::In,
            .sourceBound = destination(),
            .destinationBound = source()};
}

Rect centeredOnStage(double width, double height) {
    return {(stageWidth() - width) / 2, (stageHeight() - height) / 2, width, height};
}

} // namespace client
