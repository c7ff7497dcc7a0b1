#pragma once

#include "core/utils/Point2.h"

#include <string>

namespace core {

/// A point with a height, which is negative in the air.
struct Point3 : Point2 {
    constexpr Point3(double atX = 0, double atY = 0, double atZ = 0) : Point2(atX, atY), z(atZ) {}

    Point3& scale(double factor);
    constexpr bool p3_equals(double otherX, double otherY, double otherZ) const {
        return equals(otherX, otherY) && z == otherZ;
    }
    constexpr bool p3_equalsPoint(const Point3& point) const { return p3_equals(point.x, point.y, point.z); }
    std::string toString() const;

    double z;
};

} // namespace core
