#pragma once

#include <string>

namespace core {

class Game;

/// One reward on the trophy road: `value` of `key`, which is a resource, a book kind, a card type, or 30 plus the
/// index of the challenge that it unlocks.
class TrophyReward {
public:
    static constexpr int PER_LEAGUE = 3;

    TrophyReward(const Game* game, int league, int index, int point, int key, int value);

    bool reached() const;
    /// Reached and not yet claimed, though earlier rewards may have to be claimed first.
    bool collectible() const;
    std::string toString() const;

    const Game* game;
    int league;
    int index;
    int point;
    int key;
    int value;
    /// Its number along the road; the first reward of league 1 has step 1.
    int step;
};

} // namespace core
