/*
 * Holds a position and compares it exactly, without a tolerance, so results that differ by
 * rounding are unequal.
 */
#pragma once

namespace core {

struct Point2 {
    constexpr Point2(double atX = 0, double atY = 0) : x(atX), y(atY) {}

    constexpr bool equals(double otherX, double otherY) const { return x == otherX && y == otherY; }
    constexpr bool equalsPoint(const Point2& point) const { return equals(point.x, point.y); }

    double x;
    double y;
};

} // namespace core
