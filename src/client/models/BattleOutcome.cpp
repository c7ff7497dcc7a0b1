/*
 * Reads the two records of a battle's end for the local player. `collect` finds the player's own
 * record, turns it into rewards, hands them out and moves the tutorial on, while `shelveWonBook`
 * puts a won book that is still waiting into its slot. Spectators have no record, so `collect`
 * leaves everything as it was for them.
 */
#include "client/models/BattleOutcome.h"

#include "client/managers/TimeManager.h"
#include "client/managers/UserPrefs.h"
#include "client/models/Shared.h"
#include "client/models/vo/BattleData.h"
#include "core/Game.h"
#include "core/constants/PrefsTypes.h"
#include "core/utils/TextForm.h"
#include "platform/wire/ServerObject.h"

namespace client::BattleOutcome {
namespace {

/// Wins are recorded as tutorial steps only below this many.
constexpr int WINS_WITH_STEPS = 10;

// Challenge 2 has step 220.
constexpr int challengeStep(int index) {
    return 200 + 10 * index;
}

struct NextChallenge {
    int index = 1;
    int unlockAt = 0;
};

/// The first that the player has neither reached nor been shown; past the last, with the points of the last one tried.
NextChallenge findNextChallenge() {
    // `unlockAt` stays 0 when the player's step is already past that of every challenge tried.
    NextChallenge next;
    for (; next.index < core::Challenge::NUM_SCRIPTED; ++next.index) {
        if (player().getTutorStep() > challengeStep(next.index))
            continue;
        next.unlockAt = core::Challenge::getUnlockAt(game(), next.index);
        if (next.unlockAt > player().get_point())
            break;
    }
    return next;
}

core::IntIntMap readRewards(const ServerObject& outcome) {
    core::IntIntMap rewards;
    // The record mixes rewards with fields such as "id" and "score", so keys that do not read as a
    // number above 0 are dropped.
    for (const auto& [key, amount] : outcome)
        if (const int type = core::TextForm::readInt(key); type > 0)
            rewards.set(type, amount.asInt());
    return rewards;
}

} // namespace

int playerIndexIn(const ServerArray& outcomes) {
    for (const int index : {0, 1})
        if (outcomes.getObject(index).getInt("id") == player().id)
            return index;
    return -1;
}

int losingSide(const ServerArray& outcomes) {
    const int first = outcomes.getObject(0).getInt("score");
    const int second = outcomes.getObject(1).getInt("score");
    // Scores of 3 and 1 give 1, the second side; 1 and 3 give 0.
    return first == second ? -1 : first > second ? 1 : 0;
}

void collect(const ServerArray& outcomes, int battleStep) {
    const int playerIndex = playerIndexIn(outcomes);
    if (playerIndex < 0)
        return;
    const core::IntIntMap rewards = readRewards(outcomes.getObject(playerIndex));
    if (rewards.exists(core::ResourceType::R17_STARS))
        exchanger().collectStars(rewards.get(core::ResourceType::R17_STARS), timeManager().now());

    if (player().get_battleswins() < WINS_WITH_STEPS && outcomes.getObject(0).getInt("score") > 0)
        reachTutorStep(battleStep + core::PrefsTypes::T_007_WIN);

    // This must come before the rewards are added, or a challenge that they unlock would no longer
    // be found as pending. With 95 points and a challenge at 100, a reward of 10 points makes 105,
    // and the challenge's step is reached.
    const NextChallenge next = findNextChallenge();
    player().addResources(rewards);
    if (next.unlockAt > 0 && next.unlockAt < player().get_point())
        reachTutorStep(challengeStep(next.index));
}

void shelveWonBook() {
    const auto won = takeBattleOutcome([](const RewardData& reward) { return core::ResourceType::isBook(reward.key); });
    // For a book, the reward's value is the key of its slot, not an amount.
    const auto slot = won ? exchanger().items.get(won->value) : nullptr;
    // A login since the battle has brought the book already.
    if (!slot || slot->outcome != 0)
        return;
    slot->expiredAt = 0;
    slot->setBook(won->key, player().get_arena());
}

} // namespace client::BattleOutcome
