/*
 * Works out what a battle brings one side and pays it into the game. resourcesFor() turns the
 * result into a bundle, to which payRewards() adds a book if a win finds an empty slot. After the
 * payment the slot receives its book, and the same bundle, keyed by resource type, becomes the
 * outcome record.
 */
#include "server/battle/Rewards.h"

#include "core/Game.h"
#include "core/scripts/ScriptEngine.h"

namespace server {

using namespace core::ResourceType;
using core::ScriptEngine;
namespace ExchangeType = core::ExchangeType;

namespace {

constexpr int POINTS_FOR_A_WIN = 30;
constexpr int POINTS_FOR_A_LOSS = -15;
/// Three of these take a new player out of the training league.
constexpr int POINTS_FOR_A_TRAINING_WIN = 2;
constexpr int COINS_FOR_A_WIN = 10;
constexpr int COINS_PER_LEAGUE = 5;

// A loss is cut short at the floor of league 1. If that were 100, a player with 108 points would
// lose 8 instead of 15.
int pointsFor(const core::Game& game, const BattleResult& result) {
    const bool won = result.score > result.rivalScore;
    if (game.player->get_arena() == 0)
        return won ? POINTS_FOR_A_TRAINING_WIN : 0;
    if (result.score >= result.rivalScore)
        return won ? POINTS_FOR_A_WIN : 0;
    // Nobody falls back into the training league.
    return std::max(POINTS_FOR_A_LOSS, game.arenas.at(1).min - game.player->get_point());
}

// Null when no battle slot is empty; the win then brings no book, but everything else is still
// paid.
core::ExchangeItem* firstEmptySlot(const core::Exchanger& exchanger, int now) {
    for (const auto& [type, item] : exchanger.items)
        if (item->category == ExchangeType::C110_BATTLES &&
            item->getState(now) == core::ExchangeItem::CHEST_STATE_EMPTY)
            return item.get();
    return nullptr;
}

core::IntIntMap resourcesFor(const core::Game& game, const BattleResult& result) {
    // A friendly battle has no entry for a win or for stars, so payRewards() neither looks for a
    // slot nor collects stars.
    if (result.isFriendly)
        return {{R15_BATTLES_FRIENDLY, 1}};

    const int factor = ScriptEngine::getInt(ScriptEngine::T48_CHALLENGE_REWARDCOEF, result.challengeType);
    core::IntIntMap rewards{{R12_BATTLES, 1}};
    // Without a positive factor there are no points or coins, yet the battle, its stars and a win
    // still count. The factor multiplies the coins alone: factor 2 in arena 3 gives 2 * (10 + 5 *
    // 3) = 50.
    if (const int points = factor > 0 ? pointsFor(game, result) : 0; points != 0) {
        rewards.set(R2_POINT, points);
        // Points put into a bundle raise its own record too, which would be added to the player's on top.
        rewards.set(R7_MAX_POINT, 0);
    }
    if (result.score > 0)
        rewards.set(R17_STARS, result.score);
    if (result.score > result.rivalScore) {
        rewards.set(R13_BATTLES_WINS, 1);
        if (factor > 0)
            rewards.set(R3_CURRENCY_SOFT, factor * (COINS_FOR_A_WIN + COINS_PER_LEAGUE * game.player->get_arena()));
    }
    return rewards;
}

} // namespace

ServerObject payRewards(core::Game& game, const BattleResult& result, int now) {
    core::Exchanger& exchanger = *game.exchanger;
    core::IntIntMap rewards = resourcesFor(game, result);
    core::ExchangeItem* slot = rewards.exists(R13_BATTLES_WINS) ? firstEmptySlot(exchanger, now) : nullptr;
    const int book = exchanger.getBattleBook(exchanger.getEarnedBattleBooks(now));
    // The value under the book's key is the type of the slot that it goes to, not an amount, and
    // the outcome passes it on as such.
    if (slot)
        rewards.set(book, slot->type);

    if (rewards.exists(R17_STARS))
        exchanger.collectStars(result.score, now);
    game.player->addResources(rewards);
    if (slot) {
        slot->expiredAt = 0;
        slot->setBook(book, game.player->get_arena());
    }

    ServerObject outcome{{"point", rewards.get(R2_POINT)}};
    for (const auto& [type, amount] : rewards)
        outcome.put(std::to_string(type), amount);
    return outcome;
}

} // namespace server
