#pragma once

#include "common/Image.h"

#include <cairo.h>

#include <memory>

namespace bake {

/// A transparent surface to draw on with Cairo.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() const { return context_.get(); }
    /// What has been drawn so far.
    Image image() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace bake
