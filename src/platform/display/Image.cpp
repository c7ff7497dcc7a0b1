/*
 * Draws a texture over the quad's bounds in one of three ways: stretched, nine-sliced or tiled; a
 * grid wins over a tile size.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

#include <cmath>

namespace platform {

Image::Image(Texture texture, std::optional<Rect> scale9Grid)
    : Quad(texture.width(), texture.height()), texture_(std::move(texture)), grid_(scale9Grid) {}

void Image::setTexture(Texture texture) {
    if (texture == texture_)
        return;
    texture_ = std::move(texture);
    if (localBounds().isEmpty())
        readjustSize();
    requestRedraw();
}

void Image::setScale9Grid(std::optional<Rect> grid) {
    grid_ = grid;
    requestRedraw();
}

void Image::setTileSize(std::optional<Size> tile) {
    tile_ = tile;
    requestRedraw();
}

void Image::render(Painter& painter) {
    if (!grid_ && !tile_)
        return painter.draw(texture_, localBounds(), color());
    // The division below needs a scale other than zero.
    if (scaleX() == 0 || scaleY() == 0)
        return;
    // Cancels the image's scale: at scale 2, a tile of 10 is drawn as 5 and appears as 10.
    const Point unscale{1 / std::abs(scaleX()), 1 / std::abs(scaleY())};
    if (grid_)
        painter.drawNineSlice(texture_, *grid_, localBounds(), color(), unscale);
    else
        painter.drawTiled(texture_, {tile_->width * unscale.x, tile_->height * unscale.y}, localBounds(), color());
}

} // namespace platform
