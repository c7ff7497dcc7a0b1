/*
 * Settles quest and trophy road rewards in two steps: the local rules decide at once and a command
 * is sent, then the reply completes the matter. Quests need only a count of open requests, while
 * road claims queue a callback each, and every reply takes the oldest.
 */
#include "client/managers/RewardCollector.h"

#include "client/Run.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/overlays/rewards/EarnOverlay.h"
#include "client/managers/net/CoreLoader.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"

namespace client {
namespace {

using core::Quest;
using core::MessageTypes::RESPONSE_SUCCEED;

/// Made anew after a reload, since it hears the replies on the connection of its load.
ClassWide<Ref<RewardCollector>> current{nullptr, Until::NextLoad};

/// A refusal is reported to the player.
bool isGranted(const ServerObject& reply) {
    const bool granted = reply.getInt("response") == RESPONSE_SUCCEED;
    if (!granted)
        navigator().addLog(loc("reward_refused"));
    return granted;
}

} // namespace

RewardCollector& RewardCollector::instance() {
    if (!*current)
        *current = make<RewardCollector>();
    return **current;
}

void RewardCollector::setUp() {
    connection().onResponse(*this, SFSCommands::QUEST_REWARD_COLLECT,
                            [this](const ServerObject& reply) { questRewardCollect_responseHandler(reply); });
    connection().onResponse(*this, SFSCommands::COLLECT_ROAD_REWARD,
                            [this](const ServerObject& reply) { collectRoadReward_responseHandler(reply); });
}

void RewardCollector::measureQuests() {
    for (Quest& quest : player().quests)
        quest.current = Quest::getCurrent(player(), quest.type, quest.key);
}

bool RewardCollector::collectQuest(int id) {
    std::vector<Quest>& quests = player().quests;
    const auto quest = std::ranges::find(quests, id, &Quest::id);
    // The order of the tests matters: the exchange pays the player, so it may run only for a quest
    // that was found and passed.
    if (quest == quests.end() || !quest->passed() ||
        exchanger().exchange(Quest::getExchangeItem(quest->type, quest->nextStep), 0) != RESPONSE_SUCCEED)
        return false;
    quests.erase(quest);
    ++pendingQuests_;
    connection().sendExtensionRequest(SFSCommands::QUEST_REWARD_COLLECT, {{"id", id}});
    return true;
}

void RewardCollector::questRewardCollect_responseHandler(const ServerObject& reply) {
    if (!isWaitingForQuest())
        return;
    // Counted down before the answer is looked at, so that a refusal also ends the wait.
    --pendingQuests_;
    if (!isGranted(reply))
        return;
    const Quest quest = CoreLoader::readQuest(reply.getObject("quest"));
    player().quests.push_back(quest);
    dispatch(QUEST_ADDED, quest);
}

bool RewardCollector::claim(const core::TrophyReward& reward, Reveal reveal, const std::function<void()>& accepted) {
    if (player().achieveReward(reward.league, reward.index) != RESPONSE_SUCCEED)
        return false;
    // Queued before the callback and the command, so that the reply finds it in place.
    pendingClaims_.push_back(std::move(reveal));
    accepted();
    connection().sendExtensionRequest(SFSCommands::COLLECT_ROAD_REWARD, {{"l", reward.league}, {"i", reward.index}});
    return true;
}

void RewardCollector::collectRoadReward_responseHandler(const ServerObject& reply) {
    if (pendingClaims_.empty())
        return;
    // Taken off the queue even for a refusal. With claims A and B open and A refused, B's outcomes
    // would otherwise go to A's reveal.
    const Reveal reveal = std::move(pendingClaims_.front());
    pendingClaims_.pop_front();
    if (!isGranted(reply))
        return reveal(nullptr);
    const core::IntIntMap outcomes = EarnOverlay::getOutcomse(reply.getArray("outcomes"));
    // Runs before the credit, so the reveal still sees the player's old amounts. The pointer is to
    // a local value, and a reveal must copy what it needs later.
    reveal(&outcomes);
    player().addResources(outcomes);
}

} // namespace client
