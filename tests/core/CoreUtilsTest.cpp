/*
 * Pins down the number and geometry helpers at the values where their results switch: magnitudes,
 * sector bounds, and indices out of range.
 */
#include "core/utils/CoreUtils.h"

#include <numbers>

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(CoreUtils, RoundsByMagnitude) {
    // The step grows with the value: tens from 100, hundreds from 1000, so 145 gives 150 and 1250
    // gives 1300. Negative values are only rounded to whole numbers, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{99.5, 100},  {144, 140},       {145, 150},
                                            {999, 1000},  {1250, 1300},     {-2.5, -2},
                                            {-254, -254}, {99'499, 99'000}, {12'345'678, 12'300'000},
                                            {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(CoreUtils::round(value), rounded) << value;
    EXPECT_EQ(CoreUtils::floor(1299), 1200);
    EXPECT_EQ(CoreUtils::fix(3.14159), 3.14);
    // The double nearest to 1.005 lies just below it, so two decimals give 1 and not 1.01.
    EXPECT_EQ(CoreUtils::fix(1.005), 1);
    // When the bounds are the wrong way round, the upper one wins.
    EXPECT_EQ(CoreUtils::clamp(5, 10, 1), 1);
}

TEST(CoreUtils, MeasuresAndPlacesOnTheField) {
    // Vertical distances are stretched: 76.6 counts as 100, which with 75 across makes 125.
    EXPECT_DOUBLE_EQ(CoreUtils::getDistance(0, 0, 75, 76.6), 125);

    // Each case is units, index and the two offsets. An index outside the group, such as 5 of 2,
    // and a group of 13 give no offset.
    const std::array<int, 4> cases[] = {{1, 0, 0, 0},   {2, 1, 40, 0},    {2, 5, 0, 0},    {3, 1, -40, 40},
                                        {0, 0, 0, -40}, {4, 2, -40, -40}, {6, 5, -80, 80}, {12, 10, -124, -52},
                                        {13, 1, 0, 0},  {4, -1, 0, 0}};
    for (const auto& [units, index, dx, dy] : cases) {
        EXPECT_EQ(CoreUtils::getXPosition(units, index, 500), 500 + dx) << units << ' ' << index;
        EXPECT_EQ(CoreUtils::getYPosition(units, index, 300), 300 + dy) << units << ' ' << index;
    }
}

TEST(CoreUtils, DirectionBoundsBelongToTheOuterSector) {
    // A quarter turn is 0.5 here, so 0.125 is 22.5 degrees. Codes have three characters, which is
    // why -135 is written "-35".
    const std::pair<double, const char*> cases[] = {{0, "000"},      {-0.125, "000"}, {-0.126, "-45"}, {0.125, "045"},
                                                    {-0.375, "-90"}, {0.375, "090"},  {-0.625, "-35"}, {0.625, "135"},
                                                    {-0.875, "180"}, {1, "180"},      {NAN, "180"}};
    for (const auto& [halfTurns, code] : cases)
        EXPECT_EQ(CoreUtils::getRadString(halfTurns * std::numbers::pi), code) << halfTurns;
}

} // namespace
} // namespace core
