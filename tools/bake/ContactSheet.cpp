/*
 * Lays out frames as captioned tiles, row by row, on one sheet. Tiles are placed first and drawn
 * in a second pass, because the sheet's height is known only after the last one.
 */
#include "ContactSheet.h"

#include "common/Canvas.h"

#include <algorithm>

namespace bake {
namespace {

constexpr Pixel backdrop{0x4A, 0x6C, 0x9E, 0xFF};
constexpr int gap = 10;
constexpr int captionSize = 11;

Image caption(const std::string& text) {
    // The canvas is deliberately roomy and is cropped afterwards: four bytes of text get 44 by 22
    // pixels, with the baseline at 11 to leave room for descenders.
    const Canvas canvas(captionSize * static_cast<int>(text.size()), captionSize * 2);
    cairo_set_font_size(canvas.context(), captionSize);
    cairo_set_source_rgb(canvas.context(), 1, 1, 1);
    cairo_move_to(canvas.context(), 0, captionSize);
    cairo_show_text(canvas.context(), text.c_str());
    const Image image = canvas.image();
    return image.cropped(image.visibleBounds());
}

Image captioned(const Frame& frame, int shrink) {
    const Image picture = frame.image.shrunk(shrink);
    const Image label = caption(frame.name);
    Image tile(std::max(picture.width(), label.width()), picture.height() + label.height() + gap / 2);
    tile.draw(picture, 0, 0);
    tile.draw(label, 0, tile.height() - label.height());
    return tile;
}

} // namespace

Image contactSheet(const std::vector<Frame>& frames, const SheetOptions& options) {
    struct Tile {
        Image image;
        int x;
        int y;
    };
    std::vector<Tile> tiles;
    int x = gap;
    int y = gap;
    int bottom = gap;
    for (const Frame& frame : frames) {
        Image image = captioned(frame, options.shrink);
        // A tile that starts a row stays there even if it is too wide, since a new row would give
        // it no more room.
        if (x > gap && x + image.width() > options.width) {
            x = gap;
            y = bottom;
        }
        // Includes the gap below the tallest tile so far, so this is both the top of the next row
        // and, in the end, the height of the sheet.
        bottom = std::max(bottom, y + image.height() + gap);
        // The width is read from the stored tile because `image` has been moved away.
        x += tiles.emplace_back(Tile{std::move(image), x, y}).image.width() + gap;
    }

    Image sheet(options.width, bottom, backdrop);
    for (const Tile& tile : tiles) {
        sheet.draw(tile.image, tile.x, tile.y);
    }
    return sheet;
}

} // namespace bake
