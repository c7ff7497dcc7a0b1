#pragma once

#include "common/Image.h"

#include <vector>

namespace bake {

struct Size {
    int width = 0;
    int height = 0;
};

struct Packing {
    Size page;
    /// In the order of the sizes.
    std::vector<Rect> cells;
};

/// Places the rectangles without overlap on a page with little waste.
/// Throws when a side of the page would exceed `maxSide`.
Packing packRectangles(const std::vector<Size>& sizes, int maxSide);

} // namespace bake
