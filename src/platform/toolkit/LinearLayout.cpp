/*
 * Measuring and arranging share `fit`, which really stretches the items and returns the room they
 * take. `measure` adds the padding to that, and `arrange` uses it to align the line and then
 * places the items one by one. `vertical_` decides which axis runs along the line.
 */
#include "platform/toolkit/LinearLayout.h"

#include <algorithm>

namespace platform {
namespace {

// An item that is no control has no weight and so never shares in the spare room.
double weightOf(const DisplayObject& item) {
    const auto* control = dynamic_cast<const Control*>(&item);
    return control ? control->stretch() : 0;
}

std::optional<double> less(std::optional<double> length, double padding) {
    return length ? std::optional(*length - padding) : std::nullopt;
}

} // namespace

Size LinearLayout::measure(const Items& items, std::optional<double> width, std::optional<double> height) const {
    const Insets& padding = options.padding;
    // Items are fitted inside the padding, so it comes off a known side here and is added back
    // below.
    const Size taken = fit(items, less(width, padding.horizontal()), less(height, padding.vertical()));
    return {taken.width + padding.horizontal(), taken.height + padding.vertical()};
}

void LinearLayout::arrange(const Items& items, Size area) const {
    const Rect room = options.padding.inside(area);
    const Size taken = fit(items, room.width, room.height);
    const Point align{alignFactor(options.hAlign), alignFactor(options.vAlign)};
    const bool mirrored = options.followsReading && isRightToLeft();

    const Point start{room.x + (room.width - taken.width) * align.x, room.y + (room.height - taken.height) * align.y};
    double along = 0;
    // A mirrored line counts from its right end: of 100 taken, a first item 30 wide goes to 70
    // and, after a gap of 10, a second one 60 wide goes to 0.
    for (const auto& item : items) {
        const Size extent = extentOf(*item);
        if (vertical_)
            place(*item, room.x + (room.width - extent.width) * align.x, start.y + along);
        else
            place(*item, start.x + (mirrored ? taken.width - along - extent.width : along),
                  room.y + (room.height - extent.height) * align.y);
        along += (vertical_ ? extent.height : extent.width) + options.gap;
    }
}

Size LinearLayout::fit(const Items& items, std::optional<double> width, std::optional<double> height) const {
    const bool justified = vertical_ ? options.hAlign == HAlign::Justify : options.vAlign == VAlign::Justify;
    const std::optional<double> breadth = justified ? (vertical_ ? width : height) : std::nullopt;
    const std::optional<double> length = vertical_ ? height : width;

    // Three items with a gap of 10 start at 20. No items must be handled apart, since the unsigned
    // size less one would wrap.
    double along = items.empty() ? 0 : options.gap * static_cast<double>(items.size() - 1);
    double across = 0;
    const auto take = [&](DisplayObject& item, std::optional<double> share) {
        stretch(item, vertical_ ? breadth : share, vertical_ ? share : breadth);
        const Size extent = extentOf(item);
        along += vertical_ ? extent.height : extent.width;
        across = std::max(across, vertical_ ? extent.width : extent.height);
    };

    double weights = 0;
    for (const auto& item : items) {
        // Without a known length there is nothing to share, so weighted items are then taken at
        // their own size.
        if (length && weightOf(*item) > 0)
            weights += weightOf(*item);
        else
            take(*item, std::nullopt);
    }
    if (weights > 0) {
        // Fixed before the loop, as `take` goes on adding to `along`. With a length of 300 and 100
        // taken, weights 1 and 3 get 50 and 150; in an overfull line they get 0.
        const double spare = std::max(0.0, *length - along);
        for (const auto& item : items)
            if (const double weight = weightOf(*item); weight > 0)
                take(*item, spare * weight / weights);
    }
    return vertical_ ? Size{across, along} : Size{along, across};
}

} // namespace platform
