#pragma once

#include <array>

namespace core {

/// The elixir of both sides.
class ElixirUpdater {
public:
    static constexpr int INIT_VALUE = 5;
    static constexpr int MAX_VALUE = 10;
    /// Per millisecond, before the factor of the battle mode.
    static constexpr double SPEED = 0.0002;

    ElixirUpdater() = default;
    /// Asks the rule script how fast elixir flows in a battle mode.
    explicit ElixirUpdater(int mode);

    void init();
    /// A negative time drains the bars, even below 0.
    void update(int ms, bool isFinal);
    /// Throws `std::out_of_range` for a side that is neither 0 nor 1.
    void updateAt(int side, double value);

    std::array<double, 2> bars{};
    std::array<double, 2> normalSpeeds{};
    std::array<double, 2> finalSpeeds{};
    std::array<int, 2> reserved{-1, -1};
};

} // namespace core
