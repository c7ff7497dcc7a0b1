#pragma once

#include "common/Image.h"

#include <string>

namespace bake {

struct SvgOptions {
    /// Pixels for each unit of the document's width and height.
    double scale = 1;
    /// Draws this many times larger and shrinks the result, which smooths the edges that filters make.
    int oversampling = 1;
};

/// Draws a self-contained document at its width and height, or else at the size of its view box.
/// Throws with the reason when it cannot be drawn.
Image renderSvg(const std::string& document, const SvgOptions& options = {});

} // namespace bake
