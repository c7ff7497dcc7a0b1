/*
 * Measures a quest's progress from the player's state and computes its reward, which
 * `getExchangeItem` wraps into an item that `Exchanger` can pay out.
 */
#include "core/others/Quest.h"

#include "core/Player.h"
#include "core/utils/CoreUtils.h"

#include <fmt/format.h>

namespace core {

using namespace ResourceType;

int Quest::getCurrent(const Player& player, int type, int key) {
    // Looked up for every type, though only the two card quests use it; for them a null card
    // counts as 0.
    const auto card = player.cards.get(key);
    switch (type) {
    case TYPE_0_LEVELUP: return player.get_level();
    case TYPE_1_LEAGUEUP: return player.get_arena() + 1;
    case TYPE_3_BATTLES: return player.get_battlesCount();
    case TYPE_4_BATTLE_WINS: return player.get_battleswins();
    case TYPE_5_FRIENDLY_BATTLES: return player.getResource(R15_BATTLES_FRIENDLY);
    case TYPE_6_CHALLENGES:
    case TYPE_9_BOOK_OPEN: return player.getResource(key);
    // Adds up what the card's level stands for and the copies still held, so an upgrade does not
    // set the progress back.
    case TYPE_7_CARD_COLLECT: return card ? Card::getTotalCollected(card->level, player.getResource(key)) : 0;
    case TYPE_8_CARD_UPGRADE: return card ? card->level : 0;
    default: return 0;
    }
}

IntIntMap Quest::getReward(int, int step) {
    // Grows by 1.4 per step: step 0 gives 1 XP and 5 coins, step 2 gives 1.96 and 9.8, rounded to
    // 2 and 10.
    const double size = std::pow(1.4, step);
    return {{R1_XP, CoreUtils::round(size)}, {R3_CURRENCY_SOFT, CoreUtils::round(size * 5)}};
}

ExchangeItem Quest::getExchangeItem(int type, int step) {
    ExchangeItem item(-1, 0);
    item.outcomes = getReward(type, step);
    return item;
}

std::string Quest::toString() const {
    return fmt::format("id:{}, type:{}, current:{}, target:{}, nextStep:{}", id, type, current, target, nextStep);
}

} // namespace core
