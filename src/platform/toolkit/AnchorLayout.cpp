/*
 * Turns distances from an area's edges or centre into positions and sizes, treating both axes
 * alike. `spansOf` reads an item's anchor into a `Span` per axis; `measure` asks these how much
 * room the items need, and `arrange` uses them to place the items in the final area. Both stretch
 * an item before reading its extent, because stretching can change it.
 */
#include "platform/toolkit/AnchorLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// An anchor along one axis.
struct Span {
    std::optional<double> before;
    std::optional<double> after;
    std::optional<double> center;

    bool isSet() const { return before || after || center; }

    std::optional<double> stretchedIn(std::optional<double> room) const {
        return before && after && room ? std::optional(*room - *before - *after) : std::nullopt;
    }

    std::optional<double> positionIn(double room, double length) const {
        // A centre offset yields to a pair of edges, which already fixes the position. In a room
        // of 200, a length of 50 with centre 10 lands at 85.
        if (center && !(before && after))
            return (room - length) / 2 + *center;
        if (before)
            return before;
        return after ? std::optional(room - *after - length) : std::nullopt;
    }

    double roomFor(double position, double length) const {
        if (before || after)
            return before.value_or(0) + length + after.value_or(0);
        // The offset counts twice because the room grows on both sides of the middle: length 50
        // and offset 10 need 70, where `positionIn` gives 20 and the item ends exactly at 70.
        return center ? length + 2 * std::abs(*center) : position + length;
    }
};

struct Spans {
    Span across;
    Span down;
};

Spans spansOf(const DisplayObject& item) {
    const auto* control = dynamic_cast<const Control*>(&item);
    if (!control)
        return {};
    const Anchor& anchor = control->anchor();
    const bool mirrored = isRightToLeft();
    // `left` and `right` win over `start` and `end`. When mirrored, a `start` of 12 becomes the
    // distance from the right edge.
    return {{anchor.left ? anchor.left
             : mirrored  ? anchor.end
                         : anchor.start,
             anchor.right ? anchor.right
             : mirrored   ? anchor.start
                          : anchor.end,
             anchor.centerX},
            {anchor.top, anchor.bottom, anchor.centerY}};
}

} // namespace

Size AnchorLayout::measure(const Items& items, std::optional<double> width, std::optional<double> height) const {
    Size needed;
    for (const auto& item : items) {
        const Spans spans = spansOf(*item);
        stretch(*item, spans.across.stretchedIn(width), spans.down.stretchedIn(height));
        const Size extent = extentOf(*item);
        const Rect box = item->boundsInParent();
        needed.width = std::max(needed.width, spans.across.roomFor(box.x, extent.width));
        needed.height = std::max(needed.height, spans.down.roomFor(box.y, extent.height));
    }
    return needed;
}

void AnchorLayout::arrange(const Items& items, Size area) const {
    for (const auto& item : items) {
        const Spans spans = spansOf(*item);
        // With no anchor on either axis, the item keeps both its position and its size.
        if (!spans.across.isSet() && !spans.down.isSet())
            continue;
        stretch(*item, spans.across.stretchedIn(area.width), spans.down.stretchedIn(area.height));
        const Size extent = extentOf(*item);
        place(*item, spans.across.positionIn(area.width, extent.width),
              spans.down.positionIn(area.height, extent.height));
    }
}

} // namespace platform
