// Which rows a `List` builds, and where it puts them.

#include "base/Numbers.h"
#include "platform/toolkit/List.h"

#include <algorithm>

namespace platform {

Size List::typicalItemSize() const {
    if (const auto* line = dynamic_cast<const LinearLayout*>(&layout()))
        return {line->options.typicalItemWidth, line->options.typicalItemHeight};
    if (const auto* tiles = dynamic_cast<const TiledRowsLayout*>(&layout()))
        return {tiles->options.typicalItemWidth, tiles->options.typicalItemHeight};
    return {};
}

// Recycling needs a given width and height, since the list's own size would otherwise have to come
// from all its rows. An empty list never gets past this test, so the recycling code may count on
// an item 0.
bool List::recycles() const {
    if (!virtualLayout_ || !explicitWidth() || !explicitHeight() || !factory_ || itemCount() == 0)
        return false;
    const Size typical = typicalItemSize();
    // A line without a typical size falls back on its first row, while a tile grid has to be known
    // before any row is built.
    return dynamic_cast<const LinearLayout*>(&layout()) || (typical.width > 0 && typical.height > 0);
}

void List::prepareContent() {
    if (recycles())
        return;
    for (int index = 0; factory_ && index < itemCount(); ++index)
        rowFor(index);
    tidyRows();
}

double List::arrangeContent() {
    if (!recycles())
        return Scroller::arrangeContent();
    const auto* line = dynamic_cast<const LinearLayout*>(&layout());
    const double length = line ? arrangeLine(*line) : arrangeTiles(dynamic_cast<const TiledRowsLayout&>(layout()));
    tidyRows();
    return length;
}

double List::lineStart(const LinearLayout& line) const {
    const Insets& padding = line.options.padding;
    if (line.isVertical())
        return padding.top;
    return isMirrored() ? padding.right : padding.left;
}

// A row gets a size across the line only when it is justified; along the line it chooses its own.
// It has to be validated before that size is read and stored.
double List::measureRow(const LinearLayout& line, int index) {
    const Ref<ItemRenderer> row = rowFor(index);
    const Rect room = line.options.padding.inside(size());
    if (line.isVertical())
        row->setLayoutSize(line.options.hAlign == HAlign::Justify ? std::optional(room.width) : std::nullopt, {});
    else
        row->setLayoutSize({}, line.options.vAlign == VAlign::Justify ? std::optional(room.height) : std::nullopt);
    row->validate();

    const double extent = line.isVertical() ? row->height() : row->width();
    extents_.measure(index, extent);
    return extent;
}

void List::buildRowsInView(const LinearLayout& line) {
    const auto viewStart = [&] { return scrollPosition() - lineStart(line); };
    keepRows(extents_.indexAt(viewStart()), extents_.indexAt(viewStart() + viewLength()));

    // A row that is in view already stays put: what the rows before it turn out to measure moves the position.
    const int anchor = rows_.empty() ? extents_.indexAt(viewStart()) : rows_.begin()->first;
    int first = anchor;
    while (first > 0 && extents_.offsetOf(first) > viewStart()) {
        // The old extent has to be read before `measureRow` replaces it. With the anchor at offset
        // 500, the view at 470 and an assumed 50 that measures 80, the anchor moves to 530 and the
        // position to 500, so the anchor stays 30 below the view's start.
        const double assumed = extents_.extentOf(--first);
        shiftScrollPosition(measureRow(line, first) - assumed);
    }
    int last = anchor;
    measureRow(line, last);
    // Each row is measured before the offset of the next one is asked for, since that offset
    // depends on it.
    while (last + 1 < itemCount() && extents_.offsetOf(last + 1) <= viewStart() + viewLength())
        measureRow(line, ++last);
    keepRows(first, last);
}

double List::arrangeLine(const LinearLayout& line) {
    const LinearLayout::Options& options = line.options;
    const bool vertical = line.isVertical();
    const double typical = vertical ? options.typicalItemHeight : options.typicalItemWidth;
    // The first row stands in for a missing typical extent, and is reused while it is set, so that
    // the estimate stays the same from pass to pass. The minimum of 1 keeps unmeasured rows
    // without a gap from all sharing one offset.
    if (typical <= 0 && !firstExtent_)
        firstExtent_ = std::max(1.0, measureRow(line, 0));
    extents_.setSpacing(typical > 0 ? typical : *firstExtent_, options.gap);
    buildRowsInView(line);

    const double needed = extents_.total() + (vertical ? options.padding.vertical() : options.padding.horizontal());
    // Content shorter than the view leaves room to align in: 300 in a view of 400 leaves 100, and
    // `Middle` starts the rows 50 further down. The returned length is then 400, so there is
    // nothing to scroll.
    const double spare = std::max(0.0, viewLength() - needed);
    const Rect room = options.padding.inside(size());
    const Point align{alignFactor(options.hAlign), alignFactor(options.vAlign)};
    for (const auto& [index, row] : rows_) {
        const double offset = extents_.offsetOf(index);
        // Mirrored rows are counted from the right end: in a total of 320, a first row 100 wide
        // goes to 220.
        const double along = isMirrored() ? extents_.total() - offset - row->width() : offset;
        const Point slack =
            vertical ? Point{room.width - row->width(), spare} : Point{spare, room.height - row->height()};
        const Point corner = Point{room.x + slack.x * align.x, room.y + slack.y * align.y} +
                             (vertical ? Point{0, along} : Point{along, 0});
        row->setPosition(corner + row->pivot());
    }
    return needed + spare;
}

double List::arrangeTiles(const TiledRowsLayout& tiles) {
    const auto grid = tiles.gridFor(itemCount(), typicalItemSize(), width(), height());
    const auto lineAt = [&](double y) {
        return std::clamp(base::floorToInt((y - grid.origin.y) / grid.step.y), 0, (itemCount() - 1) / grid.columns);
    };
    const int first = lineAt(scrollPosition() - std::max(0.0, grid.tile.height - grid.step.y)) * grid.columns;
    const int last = (lineAt(scrollPosition() + height()) + 1) * grid.columns - 1;
    keepRows(first, last);
    for (int index = first; index <= last && index < itemCount(); ++index)
        tiles.placeInTile(*rowFor(index), grid.tileAt(index));
    return std::max(height(), grid.size.height);
}

// The index is clamped and the place worked out at each request, since items may go and rows be
// measured during the motion.
void List::scrollToIndex(int index, Seconds duration) {
    scrollTo(
        [this, index] {
            return itemCount() > 0 ? middleOf(std::clamp(index, 0, itemCount() - 1)) - viewLength() / 2 : 0;
        },
        duration);
}

double List::middleOf(int index) const {
    if (!recycles()) {
        const Ref<ItemRenderer> row = rendererAt(index);
        const Point middle = row ? row->boundsInParent().center() : Point{};
        if (!isHorizontal())
            return middle.y;
        // Mirrored positions run from the content's right edge: with a maximum of 600 and a width
        // of 400, a middle at x 950 is 50 along.
        return isMirrored() ? maxScrollPosition() + width() - middle.x : middle.x;
    }
    if (const auto* line = dynamic_cast<const LinearLayout*>(&layout()))
        return lineStart(*line) + extents_.offsetOf(index) + extents_.extentOf(index) / 2;
    const auto& tiles = dynamic_cast<const TiledRowsLayout&>(layout());
    return tiles.gridFor(itemCount(), typicalItemSize(), width(), height()).tileAt(index).center().y;
}

} // namespace platform
