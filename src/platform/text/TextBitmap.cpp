/*
 * Turns the alpha of a finished text bitmap into glow and shadow, and composes both behind the
 * glyphs. Each effect first takes its own copy of the coverage, spreads or moves it in floating
 * point, and only then writes to the pixels. The shadow reads its coverage after the glow is
 * painted, so it is cast by the glow as well. Lengths come in stage units and are multiplied by
 * the bitmap's density.
 */
#include "platform/text/TextBitmap.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// One value from 0 to 1 for each pixel.
using Coverage = std::vector<float>;

Coverage coverageOf(const Bitmap& bitmap) {
    Coverage coverage(bitmap.width() * bitmap.height());
    for (std::size_t i = 0; i < coverage.size(); ++i)
        coverage[i] = static_cast<float>(bitmap.data()[i].a) / 255;
    return coverage;
}

/// Adds `source`, moved on by `offset` pixels, to `sum`. The bitmap's clear margin keeps rows from running into each
/// other.
void addShifted(Coverage& sum, const Coverage& source, std::ptrdiff_t offset, double weight) {
    const std::ptrdiff_t count = std::ssize(sum);
    const auto factor = static_cast<float>(weight);
    float* to = sum.data();
    const float* from = source.data();
    // The bounds keep both `i` and `i - offset` inside the arrays. What is moved past an end is
    // dropped, and an offset beyond the whole length adds nothing.
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, offset); i < std::min(count, count + offset); ++i)
        to[i] += from[i - offset] * factor;
}

/// A box blur along one axis, whose pixels lie `stride` apart. The outermost pixels count by the radius's fraction.
Coverage blurred(const Coverage& source, std::ptrdiff_t stride, double radius) {
    Coverage sum(source.size());
    const auto reach = static_cast<int>(std::ceil(radius));
    // The weights sum to 1. For a radius of 1.5 the steps -2 to 2 weigh 0.5, 1, 1, 1 and 0.5, each
    // divided by 4.
    for (int step = -reach; step <= reach; ++step)
        addShifted(sum, source, step * stride, std::min(1.0, radius + 1 - std::abs(step)) / (2 * radius + 1));
    return sum;
}

// Splits a move by part of a row between two neighbouring rows: 2.25 rows give 0.75 of the
// coverage to row 2 and 0.25 to row 3. Rounding down keeps the fraction positive for upward moves
// too.
Coverage lowered(const Coverage& source, std::ptrdiff_t stride, double rows) {
    Coverage sum(source.size());
    const auto whole = static_cast<std::ptrdiff_t>(std::floor(rows));
    const double fraction = rows - std::floor(rows);
    addShifted(sum, source, whole * stride, 1 - fraction);
    addShifted(sum, source, (whole + 1) * stride, fraction);
    return sum;
}

void paintBehind(Bitmap& bitmap, const Coverage& coverage, double strength, Color color) {
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        if (coverage[i] <= 0)
            continue;
        Pixel& pixel = bitmap.data()[i];
        // The effect fills only what the pixel leaves open. Over an alpha of 155, full coverage
        // gives 100, so the sum ends at 255 and cannot overflow. The colours are premultiplied,
        // which is why the front one is added unscaled.
        const auto alpha = static_cast<Color>(std::clamp(coverage[i] * strength, 0.0, 1.0) * (255 - pixel.a) + 0.5);
        const auto over = [&](Color front, Color back) {
            return static_cast<std::uint8_t>(front + (back & 0xFF) * alpha / 255);
        };
        pixel = {over(pixel.r, color >> 16), over(pixel.g, color >> 8), over(pixel.b, color), over(pixel.a, 0xFF)};
    }
}

} // namespace

void TextBitmap::addEffects(const TextGlow& glow, const TextShadow& shadow) {
    if (glow.blur > 0) {
        const double radius = glow.blur * density;
        // Blurring along the rows (stride 1) and then down the columns (stride of one width) makes
        // a two-dimensional box blur at the cost of two short passes.
        paintBehind(pixels, blurred(blurred(coverageOf(pixels), 1, radius), pixels.width(), radius), glow.strength,
                    glow.color);
    }
    if (shadow.distance != 0)
        paintBehind(pixels, lowered(coverageOf(pixels), pixels.width(), shadow.distance * density), 1, shadow.color);
}

} // namespace platform
