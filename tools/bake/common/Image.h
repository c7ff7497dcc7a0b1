#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bake {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

/// A picture in memory, row by row from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    /// The place must lie inside the picture.
    Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }

    /// The smallest rectangle around all that is not fully transparent; empty when nothing is.
    Rect visibleBounds() const;
    /// The area must lie inside the picture.
    Image cropped(Rect area) const;
    /// Averages blocks of `factor` by `factor` pixels, which smooths a picture drawn oversized.
    Image shrunk(int factor) const;
    /// Lays `top` over this picture; what falls outside is cut off.
    void draw(const Image& top, int x, int y);

    bool operator==(const Image&) const = default;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace bake
