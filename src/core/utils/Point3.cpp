/*
 * Scales a point in place, its height included, and writes its coordinates as readable text.
 */
#include "core/utils/Point3.h"

#include <fmt/core.h>

namespace core {

Point3& Point3::scale(double factor) {
    x *= factor;
    y *= factor;
    z *= factor;
    return *this;
}

std::string Point3::toString() const {
    return fmt::format("( x:{}, y:{}, z:{} )", x, y, z);
}

} // namespace core
