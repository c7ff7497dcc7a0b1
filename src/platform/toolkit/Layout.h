#pragma once

#include "platform/toolkit/Control.h"

namespace platform {

/// Places the children of a group.
class Layout {
public:
    using Items = std::vector<Ref<DisplayObject>>;

    virtual ~Layout() = default;

    /// The size that the items need, given the group's width or height where that is known.
    virtual Size measure(const Items& items, std::optional<double> width, std::optional<double> height) const = 0;
    virtual void arrange(const Items& items, Size area) const = 0;

    /// The children that take part in a layout.
    static Items itemsOf(const Sprite& group);

protected:
    /// Gives an item a width, a height or both; a control gets its own back on the other axes.
    static void stretch(DisplayObject& item, std::optional<double> width, std::optional<double> height);
    /// The room that an item takes after validation, its scale included.
    static Size extentOf(DisplayObject& item);
    /// Puts the top left corner of that room at a place, wherever the item's pivot lies.
    static void place(DisplayObject& item, std::optional<double> x, std::optional<double> y);
};

} // namespace platform
