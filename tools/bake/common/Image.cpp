/*
 * Implements the pixel work on pictures: finding bounds, cropping, shrinking and laying one over
 * another. Shrinking and laying over share one weighted mix, in which a colour counts by its alpha
 * and by how much of it shows. The total weight divides the colours and also yields the alpha of
 * the result.
 */
#include "common/Image.h"

#include <algorithm>

namespace bake {
namespace {

/// Mixes colours by weight, so that a transparent pixel's colour counts for nothing.
class ColorMix {
public:
    void add(Pixel color, int weight) {
        r_ += color.r * weight;
        g_ += color.g * weight;
        b_ += color.b * weight;
        weight_ += weight;
    }

    /// `weightPerAlpha` is the weight that one step of the result's alpha stands for.
    Pixel result(int weightPerAlpha) const {
        // No weight means that everything mixed in was transparent; the division below would be by
        // zero.
        if (weight_ == 0) {
            return {};
        }
        return {divide(r_, weight_), divide(g_, weight_), divide(b_, weight_), divide(weight_, weightPerAlpha)};
    }

private:
    static std::uint8_t divide(int sum, int count) { return static_cast<std::uint8_t>((sum + count / 2) / count); }

    // A block of opaque white adds factor * factor * 65025 to each sum when shrinking, which fits
    // an int up to a factor of 181.
    int r_ = 0;
    int g_ = 0;
    int b_ = 0;
    int weight_ = 0;
};

// The bottom counts only as far as the top lets it through. A top of alpha 128 on an opaque bottom
// weighs 128 * 255 = 32640 against 255 * 127 = 32385; together that is 65025, and 65025 / 255 =
// 255 keeps the result opaque.
Pixel over(Pixel top, Pixel bottom) {
    ColorMix mix;
    mix.add(top, top.a * 255);
    mix.add(bottom, bottom.a * (255 - top.a));
    return mix.result(255);
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

Rect Image::visibleBounds() const {
    // The edges start inside out, so that the first visible pixel sets them all. Right and bottom
    // are exclusive, which makes their distances from left and top the size.
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Image Image::cropped(Rect area) const {
    Image result(area.width, area.height);
    // The width test keeps at() from being called for a row without pixels.
    for (int y = 0; y < area.height && area.width > 0; ++y) {
        std::copy_n(&at(area.x, area.y + y), area.width, &result.at(0, y));
    }
    return result;
}

Image Image::shrunk(int factor) const {
    // Columns and rows that do not fill a whole block are dropped: a width of 10 with a factor of
    // 4 gives 2.
    Image result(width_ / factor, height_ / factor);
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) {
            ColorMix mix;
            for (int row = 0; row < factor; ++row) {
                for (int column = 0; column < factor; ++column) {
                    const Pixel sample = at(x * factor + column, y * factor + row);
                    mix.add(sample, sample.a);
                }
            }
            result.at(x, y) = mix.result(factor * factor);
        }
    }
    return result;
}

void Image::draw(const Image& top, int x, int y) {
    // Clipping to both pictures allows a negative x or y, which skips the first columns or rows of
    // `top`.
    for (int row = std::max(0, y); row < std::min(height_, y + top.height_); ++row) {
        for (int column = std::max(0, x); column < std::min(width_, x + top.width_); ++column) {
            at(column, row) = over(top.at(column - x, row - y), at(column, row));
        }
    }
}

} // namespace bake
