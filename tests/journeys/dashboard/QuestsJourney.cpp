/*
 * Collects quest rewards and compares the client's quests and coins with the local server's.
 * Quests::open puts two passed quests, with ids 1 and 2, at the head of the list and goes to the
 * screen. The tests then cover a quest that is paid and replaced, two collections under way at
 * once, and a refusal.
 */
#include "client/controls/screens/ScreenIds.h"
#include "journeys/Journey.h"

namespace tests {
namespace {

using core::Quest;

class Quests : public Journey {
protected:
    /// Opens the quests of a player who has passed the first two.
    void open() {
        start(account().veteran().with([](server::Server&, server::Account& account) {
            // Targets are 4 for id 1 and 5 for id 2, and each quest takes the reward of its own
            // step.
            for (int id : {1, 2})
                account.player().quests.push_back({.id = id,
                                                   .type = Quest::TYPE_4_BATTLE_WINS,
                                                   .key = R13_BATTLES_WINS,
                                                   .nextStep = id,
                                                   .target = 3 + id,
                                                   .rewards = Quest::getReward(Quest::TYPE_4_BATTLE_WINS, id)});
        }));
        tap("questsButton");
    }
    // Keeps the order of the list, so comparing two results checks the order as well.
    static std::vector<int> idsOf(const core::Player& player) {
        std::vector<int> ids;
        for (const Quest& quest : player.quests)
            ids.push_back(quest.id);
        return ids;
    }
};

using QuestsInBoth = Bilingual<Quests>;
IN_BOTH_LANGUAGES(QuestsInBoth);

TEST_P(QuestsInBoth, APassedQuestPaysAndIsReplaced) {
    open();
    // A copy, because collecting changes the player's own list.
    const std::vector<Quest> before = player().quests;
    const int coins = player().get_softs();
    // This quest is not passed yet, so tapping it must pay nothing.
    tap(fmt::format("quest-{}", before[2].id));
    picture("quests");
    EXPECT_EQ(player().get_softs(), coins);

    tap("quest-1");
    advance(0.9s);
    picture("quests-collecting");
    waitUntilGone("quest-1");
    EXPECT_EQ(player().get_softs(), coins + before[0].rewards.get(R3_CURRENCY_SOFT));
    ASSERT_EQ(player().quests.size(), before.size());
    scrollTo(fmt::format("quest-{}", player().quests.back().id));
    picture("quests-scrolled");
    expectServerAgrees();

    const std::vector<int> shown = idsOf(player());
    restart();
    EXPECT_EQ(idsOf(player()), shown);
}

TEST_F(Quests, OverlappingCollectionsSurviveTheScreen) {
    open();
    local.faults.latency = 1s;
    tap("quest-1");
    tap("quest-2");
    // With both answers still on their way, the back key must not leave the screen.
    pressBack();
    EXPECT_EQ(navigator().activeScreenId(), QUESTS_SCREEN);
    tap("back");

    expectServerAgrees();
    EXPECT_EQ(local.requests(SFSCommands::QUEST_REWARD_COLLECT).size(), 2);
    EXPECT_EQ(idsOf(player()), idsOf(local.playerOf(player().id)));
}

TEST_F(Quests, ARefusalIsReportedAndReleasesTheBackKey) {
    open();
    // Only the server's copy changes, so the client still takes the quest for passed and sends the
    // request.
    local.edit(player().id, [](server::Account& account) { account.player().quests.front().target = 99; });
    tap("quest-1");
    waitFor(loc("reward_refused"));
    advance(1.5s);
    pressBack();
    EXPECT_EQ(navigator().activeScreenId(), DASHBOARD_SCREEN);
}

} // namespace
} // namespace tests
