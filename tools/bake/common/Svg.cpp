/*
 * Draws an SVG document with librsvg on a Cairo canvas whose size follows from the document and
 * the options. Failures of the library and documents without a usable size end in exceptions.
 */
#include "common/Svg.h"

#include "common/Canvas.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

[[noreturn]] void fail(GError* error) {
    // The text must be copied before the error that owns it is freed.
    const std::string reason = error != nullptr ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(reason);
}

RsvgRectangle naturalSize(RsvgHandle* handle) {
    RsvgRectangle size{};
    // This fails when the width or height cannot be turned into pixels, as with percentages; the
    // view box then gives the size.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.width, &size.height) == FALSE) {
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, nullptr, &size);
    }
    if (size.width < 1 || size.height < 1) {
        throw std::runtime_error("has neither a width and height nor a viewBox");
    }
    return size;
}

} // namespace

Image renderSvg(const std::string& document, const SvgOptions& options) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle) {
        fail(error);
    }

    const RsvgRectangle size = naturalSize(handle.get());
    // Rounding comes before oversampling, so that shrinking divides evenly: 10.4 units at scale
    // 1.5 and oversampling 4 give 15.6, then 16, then 64 pixels.
    const int width = static_cast<int>(std::lround(size.width * options.scale)) * options.oversampling;
    const int height = static_cast<int>(std::lround(size.height * options.scale)) * options.oversampling;
    const Canvas canvas(width, height);
    // Derived from the rounded size, the factors stretch the document to fill the canvas exactly,
    // and the viewport can stay in the document's own units.
    cairo_scale(canvas.context(), width / size.width, height / size.height);
    const RsvgRectangle viewport{0, 0, size.width, size.height};
    if (rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error) == FALSE) {
        fail(error);
    }
    return options.oversampling == 1 ? canvas.image() : canvas.image().shrunk(options.oversampling);
}

} // namespace bake
