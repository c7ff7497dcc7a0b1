#pragma once

#include <vector>

namespace core {
class Game;
}

namespace client {

/// The items of one category that the shop shows together.
struct ShopLine {
    int category = 0;
    /// Item types, in the order shown.
    std::vector<int> items;

    void add(int type) { items.push_back(type); }
    bool operator==(const ShopLine&) const = default;

    /// What the shop offers this player now, from top to bottom; no line is empty.
    static std::vector<ShopLine> linesOf(const core::Game& game, int now);
};

} // namespace client
