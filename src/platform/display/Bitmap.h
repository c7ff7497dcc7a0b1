#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

/// A colour whose red, green and blue are already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top. They are moved, never copied.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    Bitmap(Bitmap&&) = default;
    Bitmap& operator=(Bitmap&&) = default;

    /// Reads an image file's content, whatever its format; may be called on any thread. Throws `std::runtime_error`.
    static Bitmap decode(std::string_view bytes);
    /// Writes the pixels as they are, so it suits opaque pictures. Makes the file's folder; throws on failure.
    void savePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[std::ptrdiff_t{y} * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[std::ptrdiff_t{y} * width_ + x]; }
    Pixel* data() { return pixels_.get(); }
    const Pixel* data() const { return pixels_.get(); }

private:
    int width_ = 0;
    int height_ = 0;
    /// Shared only so that it can hold on to a decoder's buffer.
    std::shared_ptr<Pixel[]> pixels_;
};

} // namespace platform
