/*
 * Computes a grid of equal tiles and puts items into it row by row. Measuring and arranging share
 * `gridFor`, so the same count, tile and room give the same geometry, and both take the tile's
 * size from `tileFor`. `arrange` then asks the grid for each tile by index and lets `placeInTile`
 * align the item inside it.
 */
#include "platform/toolkit/TiledRowsLayout.h"

#include "base/Numbers.h"

#include <algorithm>

namespace platform {

// With 3 columns, index 7 lies in row 2, column 1, both counted from 0.
Rect TiledRowsLayout::Grid::tileAt(int index) const {
    const int row = index / columns;
    return {origin.x + index % columns * step.x, origin.y + row * step.y, tile.width, tile.height};
}

TiledRowsLayout::Grid TiledRowsLayout::gridFor(int count, Size tile, std::optional<double> width,
                                               std::optional<double> height) const {
    const Insets& padding = options.padding;
    const double gap = options.gap;
    int columns = options.columns;
    // A row of n tiles has n - 1 gaps, so one gap is added to the room before dividing: 320 of
    // room, tiles of 100 and a gap of 10 give 330 / 110 = 3 columns. Without a width all items
    // share one row. The minimum of 1 keeps the divisions by `columns` valid when there are no
    // items or no tile fits.
    if (columns <= 0)
        columns = std::max(1, width ? base::toInt((*width - padding.horizontal() + gap) / (tile.width + gap)) : count);
    // The same sum turned round: 350 of room in 3 columns with a gap of 10 gives tiles of 360 / 3
    // - 10 = 110.
    if (width && options.hAlign == HAlign::Justify)
        tile.width = (*width - padding.horizontal() + gap) / columns - gap;

    // Rounds up, so 7 items in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const double verticalGap = options.verticalGap.value_or(gap);
    Grid grid{.columns = columns, .tile = tile, .step = {tile.width + gap, tile.height + verticalGap}};
    // Each step includes a gap, and the one after the last tile is taken off again. With no rows
    // there is none to take off, and the height is the padding alone.
    grid.size = {columns * grid.step.x - gap + padding.horizontal(),
                 (rows > 0 ? rows * grid.step.y - verticalGap : 0) + padding.vertical()};
    // Spare width may be negative, but spare height stops at 0, so a grid too tall for its room
    // starts at the top padding instead of above it.
    grid.origin = {padding.left + (width ? *width - grid.size.width : 0) * alignFactor(options.hAlign),
                   padding.top +
                       (height ? std::max(0.0, *height - grid.size.height) : 0) * alignFactor(options.vAlign)};
    // The first tile moves to the last column and the steps run backwards: 3 columns with a step
    // of 110 shift the origin by 220 and make the step -110. The size is already settled and stays
    // positive.
    if (options.followsReading && isRightToLeft()) {
        grid.origin.x += (columns - 1) * grid.step.x;
        grid.step.x = -grid.step.x;
    }
    return grid;
}

void TiledRowsLayout::placeInTile(DisplayObject& item, const Rect& tile) const {
    stretch(item, options.tileHAlign == HAlign::Justify ? std::optional(tile.width) : std::nullopt,
            options.tileVAlign == VAlign::Justify ? std::optional(tile.height) : std::nullopt);
    // Read after `stretch`, which may have changed it.
    const Size extent = extentOf(item);
    place(item, tile.x + (tile.width - extent.width) * alignFactor(options.tileHAlign),
          tile.y + (tile.height - extent.height) * alignFactor(options.tileVAlign));
}

Size TiledRowsLayout::measure(const Items& items, std::optional<double> width, std::optional<double> height) const {
    return gridFor(static_cast<int>(items.size()), tileFor(items), width, height).size;
}

void TiledRowsLayout::arrange(const Items& items, Size area) const {
    const Grid grid = gridFor(static_cast<int>(items.size()), tileFor(items), area.width, area.height);
    int index = 0;
    for (const auto& item : items)
        placeInTile(*item, grid.tileAt(index++));
}

Size TiledRowsLayout::tileFor(const Items& items) const {
    Size largest;
    for (const auto& item : items) {
        // Brings the item up to date before its size is read.
        item->validate();
        largest = {std::max(largest.width, item->width()), std::max(largest.height, item->height())};
    }
    return {options.typicalItemWidth > 0 ? options.typicalItemWidth : largest.width,
            options.typicalItemHeight > 0 ? options.typicalItemHeight : largest.height};
}

} // namespace platform
