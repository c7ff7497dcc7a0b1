/*
 * Rounds numbers to a coarse scale, places the units of a card around their summon point, names
 * directions and reads the timer. `round` and `floor` share `byMagnitude` and differ only in the
 * function that they pass to it. Positions come from fixed tables, chosen by the number of units
 * and then indexed by unit.
 */
#include "core/utils/CoreUtils.h"

#include "base/Clock.h"
#include "base/Numbers.h"

#include <numbers>
#include <span>

namespace core::CoreUtils {

namespace {

const base::SystemClock sinceStart;

int byMagnitude(double value, int (*toWhole)(double)) {
    int unit = 1;
    // The unit grows tenfold until the value is below 100 units: 1234 stops at 100, and 12.34
    // becomes 12, then 1200. Negative values stop at once with unit 1.
    while (unit < 100'000 && !(value < 100.0 * unit))
        unit *= 10;
    return base::wrapMul(toWhole(value / unit), unit);
}

/// In tenths of `GAP`.
struct Offset {
    int x = 0;
    int y = 0;
};

constexpr Offset PAIR[] = {{-10, 0}, {10, 0}};
constexpr Offset TRIANGLE[] = {{0, -10}, {-10, 10}, {10, 10}};
constexpr Offset SQUARE[] = {{-10, 10}, {10, 10}, {-10, -10}, {10, -10}};
constexpr Offset WEDGE[] = {{0, 0}, {-10, 10}, {10, 10}, {0, 20}, {20, 20}, {-20, 20}};
constexpr Offset CROWD[] = {{0, 0},   {-18, 0},  {-32, 0},   {18, 0},    {0, 15},    {0, -11},
                            {0, -13}, {-15, 19}, {-13, -16}, {-17, -14}, {-31, -13}, {16, -17}};

// Five units share the table of six and leave its last place free; 7 to 12 units likewise take the
// first places of `CROWD`.
std::span<const Offset> formation(int units) {
    if (units == 1 || units > 12)
        return {};
    if (units == 2)
        return PAIR;
    if (units <= 3)
        return TRIANGLE;
    if (units == 4)
        return SQUARE;
    if (units <= 6)
        return WEDGE;
    return CROWD;
}

// A unit without a table entry, such as a single one, stands on the summon point itself.
Offset offsetOf(int units, int index) {
    const auto offsets = formation(units);
    return index >= 0 && index < std::ssize(offsets) ? offsets[index] : Offset{};
}

} // namespace

int round(double value) {
    return byMagnitude(value, base::roundToInt);
}

int floor(double value) {
    return byMagnitude(value, base::floorToInt);
}

double fix(double input, int precision) {
    // With precision 2, 1.2345 becomes 123.45, then 123, then 1.23.
    const double scale = std::pow(10.0, precision);
    return base::roundToInt(input * scale) / scale;
}

double getXPosition(int max, int i, double x) {
    // An offset of -18 tenths moves the unit by -18 * 40 / 10 = -72.
    return x + offsetOf(max, i).x * GAP / 10;
}

double getYPosition(int max, int i, double y) {
    return y + offsetOf(max, i).y * GAP / 10;
}

std::string_view getRadString(double rad) {
    using std::numbers::pi;
    if (rad >= -0.125 * pi && rad < 0.125 * pi)
        return "000";
    // From here on the size of the angle picks the sector and its sign only picks the side.
    const double turn = std::abs(rad);
    if (turn < 0.375 * pi)
        return rad < 0 ? "-45" : "045";
    if (turn < 0.625 * pi)
        return rad < 0 ? "-90" : "090";
    if (turn < 0.875 * pi)
        return rad < 0 ? "-35" : "135";
    return "180";
}

std::int64_t getTimer() {
    return base::wrap(sinceStart.millis());
}

} // namespace core::CoreUtils
