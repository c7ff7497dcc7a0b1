/*
 * Converts between Image and PNG bytes with libpng's simplified interface. A Pixel is four bytes
 * in the order r, g, b, a, just as PNG_FORMAT_RGBA lays them out, so the library works directly on
 * the picture's memory.
 */
#include "common/Png.h"

#include <png.h>

#include <stdexcept>

namespace bake {
namespace {

void check(int succeeded, const png_image& png) {
    if (succeeded == 0) {
        throw std::runtime_error(std::string("PNG: ") + png.message);
    }
}

} // namespace

std::string encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // This is an upper bound; the writer sets `size` to the bytes it used, and the rest is cut
    // off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    check(png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels().data(), 0, nullptr), png);
    return bytes.substr(0, size);
}

Image decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png);
    // Set after the header is read, this makes the second step convert other kinds of PNG to RGBA.
    png.format = PNG_FORMAT_RGBA;

    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    check(png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr), png);
    return image;
}

} // namespace bake
