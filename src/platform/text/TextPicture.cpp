/*
 * Draws a laid-out text from a cached texture, which it makes on the first visible draw and again
 * when the density changes. The painter's matrix is changed only for the draw itself and put back
 * afterwards.
 */
#include "platform/text/TextPicture.h"

#include "platform/display/Painter.h"
#include "platform/text/TextAtlas.h"

#include <cmath>

namespace platform {
namespace {

// Compares only scale, rotation and skew; the translation may be anything.
bool isUnscaled(const Matrix& matrix, double density) {
    return std::abs(matrix.a - density) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d - density) < 1e-6;
}

} // namespace

void TextPicture::draw(Painter& painter, const TextLayout& layout, Point origin, double density) {
    const Matrix outer = painter.state.matrix;
    const Matrix placed = outer * Matrix{.tx = origin.x, .ty = origin.y};

    if (density != density_) {
        // Glyphs and their effects reach beyond the block, though by less than a line.
        const double overhang = layout.height() / layout.lineCount();
        const Rect reach = Rect{0, 0, layout.width(), layout.height()}.inflated(overhang, overhang);
        // Returns without noting the density, so the next draw checks again.
        if (placed.boundsOf(reach).intersection(painter.state.clip).isEmpty())
            return;

        TextBitmap bitmap = layout.rasterize(density);
        texture_ = TextAtlas::shared().place(std::move(bitmap.pixels), bitmap.density);
        // The offsets are in bitmap pixels, so they are divided by the density that was really
        // used, which can be lower than the one asked for.
        area_ = {bitmap.left / bitmap.density, bitmap.top / bitmap.density, texture_.width(), texture_.height()};
        // Remembers the density asked for. With the bitmap's own, a text too large for it would be
        // rasterised on every draw.
        density_ = density;
    }

    painter.state.matrix = placed;
    if (isUnscaled(placed, density))
        painter.snapToPixels();
    painter.draw(texture_, area_);
    painter.state.matrix = outer;
}

} // namespace platform
