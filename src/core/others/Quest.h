#pragma once

#include "core/exchanges/ExchangeItem.h"

namespace core {

class Player;

/// A task that the server hands out; its progress is measured from the player's state.
struct Quest {
    static constexpr int TYPE_0_LEVELUP = 0;
    static constexpr int TYPE_1_LEAGUEUP = 1;
    static constexpr int TYPE_3_BATTLES = 3;
    static constexpr int TYPE_4_BATTLE_WINS = 4;
    static constexpr int TYPE_5_FRIENDLY_BATTLES = 5;
    static constexpr int TYPE_6_CHALLENGES = 6;
    static constexpr int TYPE_7_CARD_COLLECT = 7;
    static constexpr int TYPE_8_CARD_UPGRADE = 8;
    static constexpr int TYPE_9_BOOK_OPEN = 9;

    /// 0 for an unknown type and for a card that the player does not own.
    static int getCurrent(const Player& player, int type, int key);
    static IntIntMap getReward(int type, int step);
    /// The exchange that pays the reward.
    static ExchangeItem getExchangeItem(int type, int step);

    bool passed() const { return current >= target; }
    std::string toString() const;

    int id = 0;
    int type = 0;
    /// The card type, or the resource that counts the challenge battles or the opened books.
    int key = 0;
    /// The reward grows with this.
    int nextStep = 0;
    int current = 0;
    int target = 0;
    IntIntMap rewards;
};

} // namespace core
