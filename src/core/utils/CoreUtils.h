#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace core::CoreUtils {

/// The spacing of a formation, in field units.
inline constexpr int GAP = 40;
/// The field is drawn with its y axis squashed by this factor.
inline constexpr double CAMERA_ANGLE = 0.766;

/// To a whole number below 100, above that to two significant digits; from a million on, to a multiple of 100000.
int round(double value);
/// Like `round`, but downwards.
int floor(double value);
/// Rounds to `precision` decimals.
double fix(double input, int precision = 2);

/// When the bounds cross, `max` wins.
inline double clamp(double value, double min, double max) {
    return std::min(max, std::max(min, value));
}

/// The distance by which units aim and bullets hurt: it undoes the camera's squashing of y.
inline double getDistance(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = (y1 - y2) / CAMERA_ANGLE;
    return std::sqrt(dx * dx + dy * dy);
}

inline double getNormalDistance(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

/// Where unit `i` of a card that summons `max` units stands around the summon point.
double getXPosition(int max, int i, double x);
double getYPosition(int max, int i, double y);

/// The direction code of an angle: "000", "045", "090", "135", "180", "-45", "-90", or "-35" for -135 degrees.
std::string_view getRadString(double rad);

/// Milliseconds since the program started, on a counter that wraps at 32 bits.
std::int64_t getTimer();

} // namespace core::CoreUtils
