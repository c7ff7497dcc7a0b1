#pragma once

#include <cstdint>

namespace platform {

/// 24-bit RGB, as in 0x3D4759.
using Color = std::uint32_t;
constexpr Color WHITE = 0xFFFFFF;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges belong to the rectangle, the right and bottom ones do not.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    /// Edges included.
    bool encloses(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect boundsOf(const Rect& rect) const;
    double determinant() const { return a * d - b * c; }
    /// A transform that flattens everything has no inverse; its result maps every point to not-a-number.
    Matrix inverted() const;

    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

} // namespace platform
