/*
 * Checks what a player can gain and change between battles: the deck, card upgrades, road rewards,
 * quests and challenges. The tests send commands in a deliberate order, often repeating one to
 * show that it cannot pay twice, and then look at the stored player instead of trusting the reply
 * alone. Where a state would take many battles to reach, local.edit() sets it directly in the
 * server's account. Restarts and new logins show that the result was kept.
 */
#include "server/economy/QuestBoard.h"
#include "support/ServerTest.h"

namespace tests {
namespace {

using namespace core::ResourceType;
using namespace MessageTypes;
using ProgressServer = ServerTest;

TEST_F(ProgressServer, ADeckTakesOnlyOwnedCardsAndEachOnce) {
    TestPlayer& player = join(account().veteran().card(115, 1));
    // Each row holds the deck, the slot, the card and the expected answer. In turn they try a card
    // that is not owned, a slot after the last one (slots are 0 to 7), a deck that the player does
    // not have, and a card already in the deck. The last row puts the owned 115 into slot 2.
    const std::array<int, 4> changes[] = {{0, 2, 116, RESPONSE_NOT_FOUND},
                                          {0, 8, 115, RESPONSE_NOT_FOUND},
                                          {1, 0, 115, RESPONSE_NOT_FOUND},
                                          {0, 2, 101, RESPONSE_ALREADY_SENT},
                                          {0, 2, 115, RESPONSE_SUCCEED}};
    for (const auto& [deck, slot, type, code] : changes)
        EXPECT_EQ(player.code(SFSCommands::CHANGE_DECK, {{"deckIndex", deck}, {"index", slot}, {"type", type}}), code);
    local.restart();
    // Only the third place differs from the deck before the changes, so the refused rows left no
    // trace.
    EXPECT_THAT(local.playerOf(player.id).decks.at(0).values(),
                testing::ElementsAre(102, 104, 115, 101, 105, 106, 103, 107));
}

TEST_F(ProgressServer, AnUpgradeIsPaidWithWhatThePlayerReallyHas) {
    TestPlayer& player = join(account().veteran().gems(1));
    // The second number is how many gems the client agrees to pay. Zero is too few and a negative
    // number is not allowed. Agreeing to 1 spends the only gem, so the last row claims 999 gems
    // that the player does not have, and must fail in spite of the claim.
    const std::array<int, 3> upgrades[] = {{119, 0, RESPONSE_NOT_FOUND},
                                           {101, 0, RESPONSE_NOT_ENOUGH_REQS},
                                           {101, -1, RESPONSE_NOT_ALLOWED},
                                           {101, 1, RESPONSE_SUCCEED},
                                           {101, 999, RESPONSE_NOT_ENOUGH_REQS}};
    for (const auto& [type, gems, code] : upgrades)
        EXPECT_EQ(player.code(SFSCommands::CARD_UPGRADE, {{"type", type}, {"confirmedHards", gems}}), code);
    local.restart();
    EXPECT_EQ(local.playerOf(player.id).cards.at(101).level, 2);
    EXPECT_EQ(local.playerOf(player.id).get_hards(), 0);
}

TEST_F(ProgressServer, EachRoadRewardIsGrantedOnceAndInOrder) {
    // The points decide how far along the road rewards can be collected.
    TestPlayer& player = join(account().veteran().points(200));
    const auto collect = [&](int league, int index) {
        return player.ask(SFSCommands::COLLECT_ROAD_REWARD, {{"l", league}, {"i", index}});
    };
    const ServerObject refused{{"response", RESPONSE_NOT_ALLOWED}};

    EXPECT_EQ(collect(0, 3), refused);
    // Index 1 is refused while index 0 of the same league is still waiting.
    EXPECT_EQ(collect(1, 1), refused);
    EXPECT_EQ(collect(1, 0).getArray("outcomes").getObject(0), (ServerObject{{"t", R3_CURRENCY_SOFT}, {"c", 100}}));
    EXPECT_EQ(collect(1, 0), refused);
    // Rewards must be taken in sequence, so this call and the one for (2, 0) clear the way for the
    // next, though their replies are not compared.
    collect(1, 1);
    EXPECT_TRUE(collect(1, 2).getArray("outcomes").empty());
    collect(2, 0);
    EXPECT_GT(collect(2, 1).getArray("outcomes").size(), 1);
    EXPECT_EQ(collect(2, 2), refused);

    const core::Player& stored = local.playerOf(player.id);
    // Cards from the road must end up among the player's cards, while the types 31 and 53 must not
    // be left lying among the resources.
    EXPECT_TRUE(stored.cards.exists(152) && stored.cards.exists(115));
    EXPECT_FALSE(stored.resources.exists(31) || stored.resources.exists(53));
}

TEST_F(ProgressServer, APassedQuestPaysOnceAndIsReplaced) {
    TestPlayer& player = join(account());
    const ServerArray quests = player.loginReply.getArray("quests");
    ASSERT_EQ(quests.size(), server::OPEN_QUESTS);
    EXPECT_EQ(player.ask(SFSCommands::QUEST_INIT).getArray("quests"), quests);
    // Refers into `quests`, which therefore has to outlive it. The test counts on the first quest
    // being the one about battles won.
    const ServerObject& wins = quests.getObject(0);
    const ServerObject request{{"id", wins.getInt("id")}};
    EXPECT_EQ(player.code(SFSCommands::QUEST_REWARD_COLLECT, request), RESPONSE_NOT_ENOUGH_REQS);

    // Raises the counter to the target without playing, which makes the quest passed for the next
    // request.
    local.edit(player.id, [&](server::Account& account) {
        account.player().resources.set(R13_BATTLES_WINS, wins.getInt("target"));
    });
    const ServerObject next = player.ask(SFSCommands::QUEST_REWARD_COLLECT, request).getObject("quest");
    // The quest is gone once it has paid, so the same id is no longer found.
    EXPECT_EQ(player.code(SFSCommands::QUEST_REWARD_COLLECT, request), RESPONSE_NOT_FOUND);
    // A new account starts with 100 coins, and the reward must have been added exactly once.
    EXPECT_EQ(local.playerOf(player.id).get_softs(),
              100 + server::toMap(wins.getArray("rewards")).get(R3_CURRENCY_SOFT));
    const ServerArray stored = rejoin(player).loginReply.getArray("quests");
    EXPECT_EQ(stored.size(), quests.size());
    // The replacement goes to the end, and the number of open quests stays the same.
    EXPECT_EQ(stored.getObject(stored.size() - 1), next);
}

TEST_F(ProgressServer, AQuestWhoseRewardCannotBeGrantedIsRefusedAndKept) {
    TestPlayer& player = join(account());
    const ServerObject wins = player.loginReply.getArray("quests").getObject(0);
    // Leaves room for a single point of experience, so a larger reward would pass the limit of an
    // int.
    const int nearlyAll = std::numeric_limits<int>::max() - 1;
    local.edit(player.id, [&](server::Account& account) {
        account.player().resources.set(R13_BATTLES_WINS, wins.getInt("target"));
        account.player().resources.set(R1_XP, nearlyAll);
    });
    const core::IntIntMap before = local.playerOf(player.id).resources;
    EXPECT_EQ(player.code(SFSCommands::QUEST_REWARD_COLLECT, {{"id", wins.getInt("id")}}), RESPONSE_NOT_ALLOWED);
    // The whole reward is refused: no part of it, such as the coins, may be paid before the
    // overflow is noticed.
    EXPECT_EQ(local.playerOf(player.id).resources, before);
    EXPECT_EQ(player.ask(SFSCommands::QUEST_INIT).getArray("quests").getObject(0).getInt("id"), wins.getInt("id"));
}

TEST_F(ProgressServer, QuestsNeverRunOutOrAskTheImpossible) {
    // A beginner can meet 8 types of quest and this advanced account 7, as a type that it can no
    // longer fulfil must not be offered.
    for (const auto& [builder, numTypes] : {std::pair(account(), 8u), {account().points(9000).xp(90000), 7u}}) {
        // The count is copied by name into the lambda, because C++17 does not let a lambda capture
        // a structured binding directly.
        local.edit(join(builder).id, [numTypes = numTypes](server::Account& account) {
            std::vector<core::Quest>& quests = account.player().quests;
            std::set<int> types;
            for (int id = server::OPEN_QUESTS + 1; id < 100; ++id) {
                const core::Quest quest = server::nextQuest(account.game());
                EXPECT_EQ(quest.id, id);
                EXPECT_FALSE(quest.passed());
                // Has to come before the push below, or the new quest would find itself.
                EXPECT_EQ(account.player().getQuestIndexByType(quest.type), -1);
                types.insert(quest.type);
                quests.push_back(quest);
                // The new quest is at index OPEN_QUESTS, and the remainder is smaller than that,
                // so an older quest is removed and the number of open ones stays constant. The
                // changing index keeps the mixture of remaining types varied.
                quests.erase(quests.begin() + id % server::OPEN_QUESTS);
            }
            EXPECT_EQ(types.size(), numTypes);
        });
    }
}

TEST_F(ProgressServer, TheLoginsChallengesAreThoseOfTheRules) {
    TestPlayer& player = join();
    const ServerArray& challenges = player.loginReply.getArray("challenges");
    ASSERT_EQ(challenges.size(), 2);
    // The expected values are read from the same script that the player's game uses, so a change
    // of the rules does not break this test.
    const auto club = core::Challenge::fromScript(local.gameOf(player.id), 3);
    EXPECT_EQ(challenges.getObject(1).getInt("mode"), club.mode);
    EXPECT_EQ(challenges.getObject(1).getInt("unlock_at"), club.unlockAt);
    EXPECT_EQ(server::toMap(challenges.getObject(1).getArray("runRequirements")), club.runRequirements);
}

} // namespace
} // namespace tests
