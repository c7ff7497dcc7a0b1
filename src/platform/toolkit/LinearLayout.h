#pragma once

#include "platform/toolkit/Layout.h"

namespace platform {

/// Items in one line; the base of `VerticalLayout` and `HorizontalLayout`. Hidden items keep their place.
class LinearLayout : public Layout {
public:
    struct Options {
        double gap = 0;
        Insets padding;
        /// Along the line these place the items as a whole, and across it each item.
        HAlign hAlign = HAlign::Left;
        VAlign vAlign = VAlign::Top;
        /// A horizontal line runs from the right when reading does.
        bool followsReading = false;
        /// What a list assumes of the rows that it has not built.
        double typicalItemWidth = 0;
        double typicalItemHeight = 0;
    };

    /// Invalidate the group after a change.
    Options options;

    bool isVertical() const { return vertical_; }
    Size measure(const Items& items, std::optional<double> width, std::optional<double> height) const override;
    void arrange(const Items& items, Size area) const override;

protected:
    LinearLayout(bool vertical, const Options& options) : options(options), vertical_(vertical) {}

private:
    /// Stretches the items into the room inside the padding, as far as it is known; returns what they take of it.
    Size fit(const Items& items, std::optional<double> width, std::optional<double> height) const;

    bool vertical_;
};

class VerticalLayout final : public LinearLayout {
public:
    explicit VerticalLayout(const Options& options = {}) : LinearLayout(true, options) {}
};

class HorizontalLayout final : public LinearLayout {
public:
    explicit HorizontalLayout(const Options& options = {}) : LinearLayout(false, options) {}
};

} // namespace platform
