/*
 * Box and affine arithmetic for placing, clipping and hit testing, on plain values without shared
 * state.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool Rect::encloses(const Rect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Boxes that lie apart or merely touch give a zero or negative size, and all become the same
    // empty box at the origin.
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::boundsOf(const Rect& rect) const {
    // One corner and the two edge vectors suffice. An edge that points left or up moves the box's
    // origin: mirrored by a = -1, a width of 10 starts 10 further left.
    const Point origin = apply({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    // Not-a-number fails every comparison, so `Rect::contains` rejects points mapped through a
    // flattened transform.
    const double factor = determinant() == 0 ? NAN : 1 / determinant();
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

} // namespace platform
