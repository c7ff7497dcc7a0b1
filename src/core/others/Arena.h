#pragma once

#include "core/others/TrophyReward.h"

#include <vector>

namespace core {

/// A league of the trophy road, from `min` to `max` points.
///
/// Without a game it is a row of a challenge's rank rewards: `min` and `max` are ranks, and `minWinRate` is the prize.
class Arena {
public:
    /// `rewardsText` lists triples such as "10:3:50": point, key and value.
    Arena(const Game* game, int index, int min, int max, int minWinRate, std::string_view rewardsText = {});

    int index;
    int min;
    int max;
    int minWinRate;
    std::vector<TrophyReward> rewards;
};

} // namespace core
