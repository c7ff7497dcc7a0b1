/*
 * Pays out the trophy road and the quests, and adds the day's challenges to the login reply. One
 * helper fills up the quest list and counts its progress anew; it runs at the login, when the
 * client asks for its quests, and before a quest is paid, so that no step works on an old count.
 * Both collecting commands first check the claim with `require`, and answer with success only
 * after the reward has been granted.
 */
#include "server/areas/ProgressArea.h"

#include "server/Server.h"
#include "server/economy/QuestBoard.h"
#include "server/economy/Rewards.h"
#include "server/economy/ShopStock.h"
#include "server/store/PlayerRecord.h"

namespace server {

using namespace core;
using namespace MessageTypes;

namespace {

/// The client takes the challenges below this index from the rule script, and the others from the login reply.
constexpr int FIRST_SERVED_CHALLENGE = 2;

// Quests that are already open stay, and a list that is long enough gets no new ones. Progress is
// overwritten and not added to, so a further call counts nothing twice.
void updateQuests(Game& game) {
    Player& player = *game.player;
    while (player.quests.size() < OPEN_QUESTS)
        player.quests.push_back(nextQuest(game));
    for (Quest& quest : player.quests)
        quest.current = Quest::getCurrent(player, quest.type, quest.key);
}

/// A challenge of the rule script, running for the day.
ServerObject writeChallenge(const Challenge& challenge, int now) {
    ServerArray rewards;
    for (const auto& [key, row] : Challenge::getRewards(challenge.type))
        rewards.add(ServerObject{{"key", key}, {"min", row->min}, {"max", row->max}, {"prize", row->minWinRate}});
    // The start lies one day before the day's end and the duration is that same day, so every
    // login within a day is given the same period, whatever its hour.
    return {{"id", challenge.index},
            {"type", challenge.type},
            {"mode", challenge.mode},
            {"start_at", endOfDay(now) - SECONDS_PER_DAY},
            {"duration", SECONDS_PER_DAY},
            {"unlock_at", challenge.unlockAt},
            {"capacity", challenge.capacity},
            {"joinRequirements", toArray(challenge.joinRequirements)},
            {"runRequirements", toArray(challenge.runRequirements)},
            {"rewards", rewards}};
}

} // namespace

ProgressArea::ProgressArea(Server& server) : Area(server) {
    handle(SFSCommands::COLLECT_ROAD_REWARD, &ProgressArea::collectRoadReward);
    handle(SFSCommands::QUEST_INIT, &ProgressArea::questInit);
    handle(SFSCommands::QUEST_REWARD_COLLECT, &ProgressArea::collectQuestReward);
}

void ProgressArea::onLogin(Session&, Account& account, ServerObject& reply) {
    updateQuests(account.game());
    // The upper bound is exclusive: were NUM_SCRIPTED 4, the challenges 2 and 3 would be sent.
    for (int index = FIRST_SERVED_CHALLENGE; index < Challenge::NUM_SCRIPTED; ++index)
        reply.editArray("challenges").add(writeChallenge(Challenge::fromScript(account.game(), index), now()));
}

ServerObject ProgressArea::collectRoadReward(const Request& request) {
    // League 0 only lists the cards that everybody starts with.
    const TrophyReward* reward = request.game().findReward(request.integer("l", 1), request.integer("i"));
    // The lookup may find nothing, so the pointer is tested before it is used. `achieveReward`
    // decides whether the reward is due, and it must succeed before anything is granted.
    require(reward && request.player().achieveReward(reward->league, reward->index) == RESPONSE_SUCCEED,
            "the reward is not due");
    // A book's amount is its league and not its value: a book of league 5 is granted as 5, while
    // another reward with the value 200 is granted as 200.
    const int amount = ResourceType::isBook(reward->key) ? reward->league : reward->value;
    return response(RESPONSE_SUCCEED).put("outcomes", grantRewards(request.player(), {{reward->key, amount}}));
}

ServerObject ProgressArea::questInit(const Request& request) {
    updateQuests(request.game());
    return {{"quests", PlayerRecord::writeQuests(request.player())}};
}

ServerObject ProgressArea::collectQuestReward(const Request& request) {
    Game& game = request.game();
    std::vector<Quest>& quests = game.player->quests;
    // Without this, `passed` would judge the progress as it stood at the last count.
    updateQuests(game);
    const int position = game.player->getQuestIndexById(request.integer("id"));
    require(position >= 0, "no such quest", RESPONSE_NOT_FOUND);
    require(quests[position].passed(), "the quest is not passed", RESPONSE_NOT_ENOUGH_REQS);

    // A reward that would carry an amount past the limits is refused, and the quest waits for another try.
    const int result =
        game.exchanger->exchange(Quest::getExchangeItem(quests[position].type, quests[position].nextStep), now());
    require(result == RESPONSE_SUCCEED, "the reward cannot be granted", result);
    // The successor is chosen while the paid quest is still in the list. Appending leaves
    // `position` correct but may move the vector's storage, which is why `begin()` is taken only
    // afterwards. The list ends as long as it was.
    quests.push_back(nextQuest(game));
    quests.erase(quests.begin() + position);
    const ServerArray records = PlayerRecord::writeQuests(*game.player);
    // The successor was appended, so its record is the last one.
    return response(RESPONSE_SUCCEED).put("quest", records.get(records.size() - 1));
}

} // namespace server
