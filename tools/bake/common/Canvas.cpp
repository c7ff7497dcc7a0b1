/*
 * Pairs a Cairo image surface with a drawing context and copies what was drawn into an Image.
 * Cairo keeps colours premultiplied in native-endian 32-bit words, so each channel is divided by
 * its pixel's alpha on the way out.
 */
#include "common/Canvas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

Pixel straighten(std::uint32_t premultipliedArgb) {
    const std::uint32_t alpha = premultipliedArgb >> 24U;
    if (alpha == 0) {
        return {};
    }
    // Rounds to nearest: a stored channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
    const auto channel = [&](unsigned shift) {
        return static_cast<std::uint8_t>(
            std::min(255U, (((premultipliedArgb >> shift) & 0xFFU) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // A context created on a failed surface takes over its error status, so this one check covers
    // both.
    if (const cairo_status_t status = cairo_status(context()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

Image Canvas::image() const {
    cairo_surface_t* surface = surface_.get();
    // Pending drawing must reach the surface's memory before its bytes are read directly.
    cairo_surface_flush(surface);
    Image result(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < result.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < result.width(); ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * 4, sizeof argb);
            result.at(x, y) = straighten(argb);
        }
    }
    return result;
}

} // namespace bake
