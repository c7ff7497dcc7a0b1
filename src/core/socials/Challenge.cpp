/*
 * Builds challenges from the rule script and the trophy road, tells their state at a given time
 * and works out entry and prizes. Joining a battle goes through `run`, which pays the entry by way
 * of the `Exchanger`. Prizes come from a table of rank ranges stored as `Arena` rows, and an
 * attendee's rank is his place after `sort`.
 */
#include "core/socials/Challenge.h"

#include "base/Numbers.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"
#include "core/scripts/ScriptEngine.h"
#include "core/utils/Diagnostics.h"

#include <algorithm>

namespace core {

using namespace ResourceType;

namespace {

constexpr int NO_PRIZE = -1;
constexpr int RANK_OF_STRANGERS = 5;

/// The first reward in the road's order that passes the test, or null.
template <class Test>
const TrophyReward* firstReward(const Game& game, Test test) {
    for (const auto& [league, arena] : game.arenas)
        if (const auto found = std::ranges::find_if(arena->rewards, test); found != arena->rewards.end())
            return &*found;
    return nullptr;
}

} // namespace

Challenge::Challenge(const Game* game, int index, int type, int mode) : index(index), type(type), mode(mode) {
    if (game)
        unlockAt = getUnlockAt(*game, index);
}

Challenge Challenge::fromScript(const Game& game, int index) {
    // Mode and type are asked for with the player's id, so the script may answer differently for
    // each player; the entry requirements depend on the index alone.
    const int mode = ScriptEngine::getInt(ScriptEngine::T41_CHALLENGE_MODE, index, game.player->id);
    const int type = ScriptEngine::getInt(ScriptEngine::T42_CHALLENGE_TYPE, index, game.player->id);
    Challenge challenge(&game, index, type, mode);
    challenge.runRequirements.parse(ScriptEngine::get(ScriptEngine::T52_CHALLENGE_RUN_REQS, index).text());
    return challenge;
}

int Challenge::getUnlockAt(const Game& game, int index) {
    const int key = base::wrapAdd(R30_CHALLENGES, index);
    const TrophyReward* unlock = firstReward(game, [&](const TrophyReward& reward) { return reward.key == key; });
    // Index 0 is open from the start, even if the road has a reward for it, and so is a challenge
    // that no reward unlocks. Otherwise the points of the unlocking reward count.
    return index != 0 && unlock ? unlock->point : ALWAYS_UNLOCKED;
}

int Challenge::getEntryCode(int mode) {
    return base::wrapAdd(R30_CHALLENGES + 1, mode);
}

ExchangeItem Challenge::getExchangeItem(int mode, const IntIntMap& requirements, int arena) {
    // The entry is an ordinary exchange item: the requirements are the fee, and the outcome is 2
    // XP per arena, so arena 5 gives 10.
    ExchangeItem item(getEntryCode(mode));
    item.requirements = requirements;
    item.outcomes.set(R1_XP, base::wrapMul(2, arena));
    return item;
}

IntArenaMap Challenge::getRewards(int type) {
    using namespace ExchangeType;
    struct Row {
        int lastRank;
        int prize;
    };
    static constexpr Row ROWS[] = {{1, BOOK_59_DRAGON},  {2, BOOK_58_AMBER},     {3, BOOK_57_TREASURE},
                                   {10, BOOK_56_JUNGLE}, {15, BOOK_55_PIRATE},   {20, BOOK_54_SEA},
                                   {30, BOOK_53_STARS},  {50, R3_CURRENCY_SOFT}, {999, NO_PRIZE}};
    IntArenaMap rewards;
    // Only ranking challenges have prizes by rank; other types get an empty map.
    if (type != TYPE_2_RANKING)
        return rewards;
    int firstRank = 1;
    for (const auto [lastRank, prize] : ROWS) {
        const int key = rewards.size() + 1;
        rewards.set(key, std::make_shared<Arena>(nullptr, key, firstRank, lastRank, prize));
        // Each row starts right after the one before, which leaves no gap or overlap: the row
        // ending at 10 begins at 4, the last one covers 51 to 999.
        firstRank = lastRank + 1;
    }
    return rewards;
}

int Challenge::getLastIndex(const Game& game) {
    const TrophyReward* passed = firstReward(game, [&](const TrophyReward& reward) {
        return reward.point < game.player->get_point() && isEvent(reward.key);
    });
    return passed ? passed->key % 10 : 0;
}

int Challenge::getState(int now) const {
    // The end itself counts as ended: with a start at 100 and a duration of 50, 149 is started and
    // 150 is over.
    if (now >= base::wrapAdd(startAt, duration))
        return STATE_2_END;
    return now >= startAt ? STATE_1_STARTED : STATE_0_WAIT;
}

int Challenge::run(Game& game, int now, int arena) const {
    if (now < startAt || now > base::wrapAdd(startAt, duration))
        return MessageTypes::RESPONSE_NOT_ALLOWED;
    // No gems are confirmed, so a player who lacks part of the fee is turned down rather than
    // charged gems for it.
    return game.exchanger->exchange(getExchangeItem(mode, runRequirements, arena), now);
}

void Challenge::sort() {
    // Sorts in place, with higher points first. Rows equal in both points and time keep their
    // order.
    std::ranges::stable_sort(attendees, std::greater(),
                             [](const Attendee& attendee) { return std::pair(attendee.point, attendee.updateAt); });
}

int Challenge::indexOfAttendees(int attendeeId) const {
    const auto found = std::ranges::find(attendees, attendeeId, &Attendee::id);
    return found == attendees.end() ? -1 : static_cast<int>(found - attendees.begin());
}

IntIntMap Challenge::getRewardByRank(int rank) const {
    IntIntMap reward;
    for (const auto& [key, row] : rewards) {
        // A rank outside all rows, such as 1000 with the table of `getRewards`, leaves the reward
        // empty. Ranks there start at 1, so 0 matches no row and never reaches the division below.
        if (!row || rank < row->min || rank > row->max)
            continue;
        const int prize = row->minWinRate;
        // A book is given once. A currency prize shrinks with the rank, so rank 40 gets 1000 / 40
        // = 25 coins; without attendees, or in the row without a prize, the amount is 0.
        if (isBook(prize))
            reward.set(prize, 1);
        else
            reward.set(prize, prize == NO_PRIZE || attendees.empty() ? 0 : base::floorToInt(1000.0 / rank));
        break;
    }
    trace("Reward of rank {}: {}", rank, reward.toString());
    return reward;
}

IntIntMap Challenge::getRewardByAttendee(int attendeeId) {
    // The position is only a rank once the list is sorted, so this call may reorder `attendees`.
    sort();
    const int position = indexOfAttendees(attendeeId);
    // Positions count from 0 and ranks from 1. Someone who is not on the list is treated as rank
    // 5, which lies in the row from 4 to 10.
    return getRewardByRank(position < 0 ? RANK_OF_STRANGERS : position + 1);
}

} // namespace core
