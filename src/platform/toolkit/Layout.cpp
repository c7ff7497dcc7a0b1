/*
 * These helpers let a layout treat controls and plain display objects alike: choose them, stretch
 * them, read the room they take and place them.
 */
#include "platform/toolkit/Layout.h"

#include <cmath>

namespace platform {

Layout::Items Layout::itemsOf(const Sprite& group) {
    Items items = group.children();
    // Filters a copy of the children; only a control can opt out.
    std::erase_if(items, [](const auto& item) {
        const auto* control = dynamic_cast<const Control*>(item.get());
        return control && !control->includeInLayout();
    });
    return items;
}

void Layout::stretch(DisplayObject& item, std::optional<double> width, std::optional<double> height) {
    if (auto* control = dynamic_cast<Control*>(&item))
        return control->setLayoutSize(width, height);
    if (width)
        item.setWidth(*width);
    if (height)
        item.setHeight(*height);
}

Size Layout::extentOf(DisplayObject& item) {
    item.validate();
    const Rect bounds = item.localBounds();
    // A mirrored item has a negative scale but still takes positive room.
    return {bounds.width * std::abs(item.scaleX()), bounds.height * std::abs(item.scaleY())};
}

void Layout::place(DisplayObject& item, std::optional<double> x, std::optional<double> y) {
    // The rotation is left out, so that a turning item does not wander.
    const Matrix upright{
        item.scaleX(), 0, 0, item.scaleY(), -item.pivot().x * item.scaleX(), -item.pivot().y * item.scaleY()};
    // With a pivot of 10 and a scale of 2, bounds from 0 begin at -20, so a place of 5 sets the
    // position to 25.
    const Rect box = upright.boundsOf(item.localBounds());
    item.setPosition(x ? *x - box.x : item.x(), y ? *y - box.y : item.y());
}

} // namespace platform
