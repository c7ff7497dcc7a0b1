/*
 * Finds where a shot's flame appears relative to its shooter. The card type selects a row of
 * offsets, the angle's text code selects a column, and directions to the right reuse the left
 * columns with x negated.
 */
#include "core/battle/Muzzles.h"

#include "core/utils/CoreUtils.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace core {
namespace {

/// Up, up-left, left, down-left and down. The three directions to the right mirror those to the left.
struct Muzzle {
    int cardType;
    Point2 offsets[5];
};

// A type listed here and in `OVERHEAD_TYPES` would never have its row read, as the overhead check
// comes first.
constexpr Muzzle MUZZLES[] = {
    {101, {{18, -141}, {-52, -130}, {-96, -83}, {-90, -21}, {-21, 14}}},
    {102, {{32, -204}, {-46, -200}, {-99, -156}, {-100, -95}, {-38, -52}}},
    {103, {{14, -117}, {-52, -104}, {-89, -59}, {-76, -5}, {-16, 26}}},
    {104, {{15, -140}, {-52, -129}, {-95, -82}, {-83, -25}, {-18, 9}}},
    {105, {{28, -101}, {-10, -106}, {-40, -90}, {-52, -61}, {-30, 35}}},
    {108, {{14, -152}, {-52, -139}, {-95, -95}, {-82, -38}, {-17, -7}}},
    {109, {{0, -134}, {-66, -111}, {-100, -60}, {-76, 0}, {0, 22}}},
    {110, {{14, -117}, {-52, -104}, {-89, -59}, {-76, -5}, {-16, 26}}},
    {111, {{15, -140}, {-52, -129}, {-95, -82}, {-83, -25}, {-18, 9}}},
    {119, {{18, -141}, {-52, -130}, {-96, -83}, {-90, -21}, {-21, 14}}},
    {201, {{-27, -166}, {-116, -130}, {-148, -55}, {-83, 33}, {32, 44}}},
    {222, {{-24, -170}, {-96, -142}, {-130, -62}, {-80, 4}, {25, 11}}},
};

/// These hold their weapon overhead, whichever way they face.
constexpr std::array OVERHEAD_TYPES{106, 107, 112, 113};
constexpr Point3 OVERHEAD{18, -141};

struct Direction {
    std::string_view code;
    int column;
    bool mirrored;
};

// `getFlamePosition` dereferences its search of this table directly, so each code that
// `getRadString` can answer needs an entry here, spelled exactly alike.
constexpr Direction DIRECTIONS[] = {{"000", 0, false}, {"045", 1, false}, {"090", 2, false}, {"135", 3, false},
                                    {"180", 4, false}, {"-45", 1, true},  {"-90", 2, true},  {"-35", 3, true}};

} // namespace

Point3 getFlamePosition(int cardType, double rad) {
    if (std::ranges::count(OVERHEAD_TYPES, cardType) > 0)
        return OVERHEAD;
    const auto muzzle = std::ranges::find(MUZZLES, cardType, &Muzzle::cardType);
    // A type without a row gets a default point, not an error.
    if (muzzle == std::end(MUZZLES))
        return {};
    const Direction& direction = *std::ranges::find(DIRECTIONS, CoreUtils::getRadString(rad), &Direction::code);
    const Point2& offset = muzzle->offsets[direction.column];
    // For type 101 and code "-45", column 1 holds (-52, -130), and mirroring gives (52, -130).
    return {direction.mirrored ? -offset.x : offset.x, offset.y};
}

} // namespace core
