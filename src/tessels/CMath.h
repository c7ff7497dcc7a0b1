#pragma once

#include <array>
#include <cmath>
#include <utility>

namespace tessels {

/// [m00, m01, m10, m11]
using Matrix = std::array<double, 4>;

/// The constants and the vector arithmetic of the collision library.
struct CMath {
    static constexpr double EPSILON = 0.0001;
    static constexpr double EPSILON_SQ = EPSILON * EPSILON;
    /// An overlap up to this depth is left alone, so that resting bodies do not jitter.
    static constexpr double PENETRATION_ALLOWANCE = 0.1;
    /// The share of the remaining overlap that one step removes.
    static constexpr double PENETRATION_CORRETION = 0.7;

    /// A component of the unit vector; of a vector too short to have a direction, the component itself.
    static double vector_normalizeX(double x, double y) { return overLength(x, x * x + y * y); }
    static double vector_normalizeY(double x, double y) { return overLength(y, x * x + y * y); }

    static void matrix_rotate(Matrix& m, double radians) {
        m = {std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
    }
    static void matrix_transpose(Matrix& m) { std::swap(m[1], m[2]); }
    static double matrix_transformX(const Matrix& m, double x, double y) { return m[0] * x + m[1] * y; }
    static double matrix_transformY(const Matrix& m, double x, double y) { return m[2] * x + m[3] * y; }

private:
    static double overLength(double component, double lengthSq) {
        return lengthSq > EPSILON_SQ ? component / std::sqrt(lengthSq) : component;
    }
};

} // namespace tessels
