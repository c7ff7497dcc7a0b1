#pragma once

#include "platform/toolkit/Layout.h"

namespace platform {

/// Items in a grid of equal tiles, row by row.
class TiledRowsLayout final : public Layout {
public:
    struct Options {
        /// 0 for as many as fit.
        int columns = 0;
        double gap = 0;
        /// Between rows, where that differs from `gap`.
        std::optional<double> verticalGap;
        Insets padding;
        /// Place the grid as a whole; `Justify` widens the tiles until the columns fill the room.
        HAlign hAlign = HAlign::Center;
        VAlign vAlign = VAlign::Top;
        /// Place each item in its tile.
        HAlign tileHAlign = HAlign::Center;
        VAlign tileVAlign = VAlign::Middle;
        /// Rows run from the right when reading does.
        bool followsReading = false;
        /// The tile's size; where it is 0, that of the largest item.
        double typicalItemWidth = 0;
        double typicalItemHeight = 0;
    };

    /// Where the tiles lie; a list that builds only the rows in view works from this.
    struct Grid {
        int columns;
        Size tile;
        /// From one tile to the next; negative across where rows run from the right.
        Point step;
        /// The first tile's corner.
        Point origin;
        /// With the padding.
        Size size;

        Rect tileAt(int index) const;
    };

    explicit TiledRowsLayout(const Options& options) : options(options) {}

    /// Invalidate the group after a change.
    Options options;

    Grid gridFor(int count, Size tile, std::optional<double> width, std::optional<double> height) const;
    void placeInTile(DisplayObject& item, const Rect& tile) const;
    Size measure(const Items& items, std::optional<double> width, std::optional<double> height) const override;
    void arrange(const Items& items, Size area) const override;

private:
    Size tileFor(const Items& items) const;
};

} // namespace platform
