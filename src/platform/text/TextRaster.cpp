/*
 * Draws a shaped text into a bitmap just large enough for its ink, glow and shadow. Cairo paints
 * straight into the bitmap's memory, the pixels are then put into RGBA order, and the effects come
 * last because they read the alpha channel. The density may be lowered to keep the bitmap within
 * the largest side, and everything after that uses the bitmap's density instead of the one
 * requested.
 */
#include "platform/text/ShapedText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace platform {
namespace {

/// Every OpenGL ES 3 device takes textures this large.
constexpr double LARGEST_SIDE = 2048;
/// Clear pixels round the text, for smoothed edges and so that neighbours in an atlas do not bleed in.
constexpr int MARGIN = 2;

/// An empty bitmap that covers `ink` with the format's effects.
TextBitmap bitmapFor(const Rect& ink, const TextFormat& format, double density) {
    const double spread = std::max(0.0, format.glow.blur);
    const double left = ink.x - spread;
    const double right = ink.right() + spread;
    // A negative shadow distance points up and needs room at the top, a positive one at the
    // bottom.
    const double top = ink.y - spread + std::min(0.0, format.shadow.distance);
    const double bottom = ink.bottom() + spread + std::max(0.0, format.shadow.distance);

    TextBitmap bitmap;
    // Takes off the margin and one more pixel on each side for the rounding below, which leaves
    // 2042. Ink and effects 4084 units wide therefore get a density of at most 0.5.
    bitmap.density = std::min(density, (LARGEST_SIDE - 2 * (MARGIN + 1)) / std::max(right - left, bottom - top));
    bitmap.left = static_cast<int>(std::floor(left * bitmap.density)) - MARGIN;
    bitmap.top = static_cast<int>(std::floor(top * bitmap.density)) - MARGIN;
    bitmap.pixels = Bitmap(static_cast<int>(std::ceil(right * bitmap.density)) + MARGIN - bitmap.left,
                           static_cast<int>(std::ceil(bottom * bitmap.density)) + MARGIN - bitmap.top);
    return bitmap;
}

/// Cairo writes each pixel as one ARGB word.
void reorderToRgba(Bitmap& bitmap) {
    // Reading whole words and shifting gives the same channels on either byte order. The colours
    // stay premultiplied by alpha.
    for (Pixel& pixel : std::span(bitmap.data(), bitmap.width() * bitmap.height())) {
        const auto byte = [argb = std::bit_cast<std::uint32_t>(pixel)](int shift) {
            return static_cast<std::uint8_t>(argb >> shift);
        };
        pixel = {byte(16), byte(8), byte(0), byte(24)};
    }
}

// The surface borrows the bitmap's memory, so the bitmap must outlive it and keep its size.
cairo_surface_t* newSurfaceOn(Bitmap& bitmap) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.data()), CAIRO_FORMAT_ARGB32,
                                               bitmap.width(), bitmap.height(), bitmap.width() * sizeof(Pixel));
}

} // namespace

TextBitmap TextLayout::rasterize(double density) const {
    const TextFormat& format = shaped_->format;
    Rect ink;
    for (const auto& line : shaped_->lines)
        if (!line.ink.isEmpty())
            ink = ink.isEmpty() ? line.ink : ink.united(line.ink);
    // The negated comparison turns away a NaN density together with zero and negative ones.
    if (ink.isEmpty() || !(density > 0))
        return {};

    TextBitmap bitmap = bitmapFor(ink, format, density);
    {
        // The inner block ends Cairo's work before the pixels are touched directly. The canvas
        // goes first and then the surface it draws on.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(newSurfaceOn(bitmap.pixels));
        const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
        const auto channel = [&](int shift) { return (format.color >> shift & 0xFF) / 255.0; };
        // Colours the glyphs that no span gives a colour of its own.
        cairo_set_source_rgb(canvas.get(), channel(16), channel(8), channel(0));
        // Comes before the scaling because `left` and `top` are already in pixels.
        cairo_translate(canvas.get(), -bitmap.left, -bitmap.top);
        cairo_scale(canvas.get(), bitmap.density, bitmap.density);
        for (const auto& line : shaped_->lines) {
            // Puts the baseline on a whole pixel row so that all lines look equally sharp: 19.2 at
            // a density of 2 is 38.4, which becomes 38 and so 19.
            cairo_move_to(canvas.get(), line.box.x, std::round(line.baseline * bitmap.density) / bitmap.density);
            pango_cairo_show_layout_line(canvas.get(), line.glyphs);
        }
        cairo_surface_flush(surface.get());
    }
    reorderToRgba(bitmap.pixels);
    bitmap.addEffects(format.glow, format.shadow);
    return bitmap;
}

} // namespace platform
