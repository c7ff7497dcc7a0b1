/*
 * Plays whole battles through a local server with test players, from the request for a battle to
 * the stored rewards. A player asks for a challenge and meets either another waiting player or,
 * after three seconds, the computer; the tests then send drops, hit units directly and compare the
 * messages that players receive with the state kept on the server. Time passes through advance(),
 * which also moves the battles on. Messages pile up in a player until forget(), so a test that
 * counts them must know what came before.
 */
#include "base/Text.h"
#include "core/scripts/ScriptEngine.h"
#include "server/battle/BattleArea.h"
#include "server/battle/BattleRoom.h"
#include "support/ServerTest.h"

namespace tests {
namespace {

using namespace core::ResourceType;
using core::ScriptEngine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto START = SFSCommands::BATTLE_START;
constexpr auto END = SFSCommands::BATTLE_END;
constexpr int TOUCHDOWN = 1;
constexpr int STARS_CHEST = core::ExchangeType::C104_STARS;

// The time sent is 0 on purpose: the server puts its own clock into the message that it passes on.
ServerObject drop(int card, double x, double y) {
    return {{"t", card}, {"x", x}, {"y", y}, {"time", 0.0}, {"r", 77}};
}

class Battles : public ServerTest {
protected:
    server::BattleArea& area() { return local.server().area<server::BattleArea>(); }
    // Takes the first running battle, so a test that uses it should have one battle running, and
    // has to check running() first if that may already have ended.
    const server::Battle& battle() { return area().running().at(0)->battle(); }
    int resource(const TestPlayer& player, int type) { return local.playerOf(player.id).getResource(type); }

    static ServerObject request(TestPlayer& player, int index = 0) {
        return player.ask(START, {{"index", index}, {"friendlyMode", 0}});
    }
    // The second request completes the pair at once, without the wait for the computer. The first
    // player gets side 0 and the second side 1, and many tests rely on that order.
    std::pair<TestPlayer&, TestPlayer&> duel(int index = 0) {
        TestPlayer& first = join();
        TestPlayer& second = join();
        request(first, index);
        request(second, index);
        return {first, second};
    }
    void destroy(int id) {
        battle().field().units.get(id)->hit(100);
        // 25 ms is one battle step, in which the fall is scored and told to the players.
        advance(25ms);
    }
    static ServerObject outcome(const TestPlayer& player, int side) {
        // The outcomes are ordered by side, so both results can be read from either player's
        // message.
        return player.last(END).getArray("outcomes").getObject(side);
    }

    /// Follows a hint as soon as the elixir allows; false when the script has none.
    bool follow(TestPlayer& player, std::string_view phase, int progress) {
        const auto hint = ScriptEngine::get(ScriptEngine::T66_BATTLE_SUMMON_POS, 0, std::string(phase), progress);
        if (hint.isNull())
            return false;
        // A hint holds the place in the hand, x, y and a delay in milliseconds. Two more seconds
        // are added to the delay, as a person reacts late.
        advance(std::chrono::milliseconds(hint[3].toInt()) + 2s);
        // The battle may end during the wait, and then there is no hand left to read.
        if (area().running().empty())
            return false;
        // Read after the wait, since the hint names a place in the hand and not a card.
        const core::Card& card = battle().card(0, battle().hand(0).cards()[hint[0].toInt()]);
        // Goes by the elixir that the player was told, under the key of side 0, and not by the
        // server's own value.
        while (player.last("x").getInt("0") < card.elixirSize)
            advance(100ms);
        EXPECT_FALSE(player.ask("s", drop(card.type, hint[1].toNumber(), hint[2].toNumber())).empty());
        return true;
    }

    /// Plays nothing but what the hints show.
    void playByTheHints(TestPlayer& player) {
        // Read before the battle is won, because the hints are chosen by the wins at its start.
        const int wins = resource(player, R13_BATTLES_WINS);
        int summons = 0;
        const auto followChain = [&](std::string_view phase) {
            // A first hint opens the chain and "cover" hints follow until the script has none.
            // Their progress joins both counts: with 2 wins the first is 21, then 22. The count
            // runs on into the chain after a new round, and a lookup that finds nothing uses up a
            // number too.
            for (bool followed = follow(player, phase, wins); followed;)
                followed = follow(player, "cover", wins * 10 + ++summons);
        };
        followChain("start");
        // The battle may end without a new round. The next chain then stops in follow(), which
        // finds no running battle.
        while (player.received(SFSCommands::BATTLE_NEW_ROUND).empty() && player.received(END).empty())
            advance(1s);
        followChain("newround");
        while (player.received(END).empty())
            advance(1s);
    }
};

TEST_F(Battles, ANewPlayerWhoFollowsTheHintsWinsTheTutorialAndLeavesTheTrainingLeague) {
    for (int pupil = 0; pupil < 5; ++pupil) {
        TestPlayer& player = join(account());
        for (int wins = 0; wins < 3; ++wins) {
            // Without this the new round and the end of the previous battle would still be there,
            // and playByTheHints() would not wait for its own.
            player.forget();
            EXPECT_LT(request(player).getObject("p1").getInt("id"), 10000);
            const int startedAt = now();
            advance(6s);
            playByTheHints(player);
            ASSERT_EQ(outcome(player, 0).getInt("score"), 3) << "battle " << wins;
            EXPECT_LT(now() - startedAt, 90) << "battle " << wins;
            // Key 51 is the book and its value the slot: the three wins fill 111, 112 and 113 in
            // turn.
            EXPECT_EQ(outcome(player, 0).getInt("51"), 111 + wins);
            // The third win is the one that moves the player up.
            EXPECT_EQ(local.playerOf(player.id).get_arena(), wins == 2 ? 1 : 0);
        }
    }
}

TEST_F(Battles, TheTutorialWaitsForItsPupil) {
    TestPlayer& player = join(account());
    request(player);
    advance(30s);
    // While the pupil has dropped nothing, the computer drops nothing either.
    EXPECT_THAT(player.received("s"), IsEmpty());
    follow(player, "start", 0);
    advance(30s);
    EXPECT_EQ(battle().field().state, core::BattleField::STATE_3_PAUSED);
    // Progress 1 is the first cover hint of a player with no wins: 0 * 10 + 1. The drop ends the
    // pause in the next step.
    follow(player, "cover", 1);
    advance(25ms);
    EXPECT_EQ(battle().field().state, core::BattleField::STATE_2_STARTED);
}

TEST_F(Battles, AfterTheTutorialAnIdlePlayerLosesToTheComputerInEveryMode) {
    for (int index = 0; index < 4; ++index) {
        // The points are few while R7_MAX_POINT is high, so that all four modes are open to a
        // player whose balance is nearly empty.
        TestPlayer& player = join(account().veteran().wins(3).points(10).resource(R7_MAX_POINT, 1000));
        request(player, index);
        // Just short of the three seconds after which the computer takes the other side.
        advance(2.9s);
        EXPECT_THAT(player.received(START), IsEmpty());
        // A battle lasts at most 240 seconds, so this reaches the end even of a tie.
        advance(241s);
        EXPECT_EQ(player.last(START).getInt("mode"), index);
        EXPECT_GT(outcome(player, 1).getInt("score"), 0) << "mode " << index;
        // The loss stops at 1 and does not take the balance to zero or below.
        EXPECT_EQ(resource(player, R2_POINT), 1);
        // The resources from 31 on count the battles of each mode, so index 2 is counted under 33.
        EXPECT_EQ(resource(player, 31 + index), 1);
    }
}

TEST_F(Battles, TwoWhoWaitForTheSameChallengeMeetAndPayOnce) {
    TestPlayer& other = join();
    request(other, 0);
    auto [first, second] = duel(TOUCHDOWN);
    EXPECT_THAT(other.received(START), IsEmpty());
    EXPECT_EQ(first.last(START).getInt("side"), 0);
    EXPECT_EQ(second.last(START).getInt("side"), 1);
    EXPECT_EQ(second.last(START).getObject("p0").getText("deck"), "102:1,104:1,108:1,101:1,105:1,106:1,103:1,107:1");

    // Asking again during the battle brings the player back into it. Both still have 9 of their 10
    // tickets, so the return is free.
    EXPECT_TRUE(request(first, TOUCHDOWN).getBool("rejoin"));
    EXPECT_EQ(resource(first, R6_TICKET), 9);
    EXPECT_EQ(resource(second, R6_TICKET), 9);
}

TEST_F(Battles, AStartIsRefusedWithItsReason) {
    TestPlayer& player = join(account().veteran().tickets(0));
    // In order: no ticket for a mode that costs one, a mode not open to this player, an index out
    // of range, a friendly battle that names nobody, and watching by someone who is no
    // administrator.
    const std::pair<ServerObject, int> cases[] = {
        {{{"index", TOUCHDOWN}}, MessageTypes::RESPONSE_NOT_ENOUGH_REQS},
        {{{"index", 3}}, MessageTypes::RESPONSE_NOT_ALLOWED},
        {{{"index", -1}}, MessageTypes::RESPONSE_NOT_ALLOWED},
        {{{"index", 0}, {"friendlyMode", 1}}, MessageTypes::RESPONSE_NOT_ALLOWED},
        {{{"index", 1}, {"friendlyMode", 0}, {"spectatedUser", "me"}}, MessageTypes::RESPONSE_NOT_FOUND},
    };
    for (const auto& [params, code] : cases)
        EXPECT_EQ(player.code(START, params), code) << testing::PrintToString(params);

    local.settings().maintenanceUntil = now() + 60;
    // The reply carries the seconds left until the maintenance ends, not the time of its end.
    EXPECT_EQ(request(player).getInt("umt"), 60);
}

TEST_F(Battles, CancellingOrLeavingEndsTheWaitButNotABattle) {
    TestPlayer& player = join();
    TestPlayer& vanisher = join();
    request(player, TOUCHDOWN);
    request(vanisher, 0);
    player.ask(SFSCommands::BATTLE_CANCEL);
    vanisher.disconnect();
    // Longer than the three seconds after which a waiting player would meet the computer.
    advance(5s);
    EXPECT_THAT(area().running(), IsEmpty());
    // The ticket is not taken for the wait itself, so nothing has to be given back.
    EXPECT_EQ(resource(player, R6_TICKET), 10);

    request(player);
    advance(3s);
    player.ask(SFSCommands::BATTLE_CANCEL);
    // The one answer belongs to the cancel above, during the wait. The cancel sent in the battle
    // gets none.
    EXPECT_THAT(player.received(SFSCommands::BATTLE_CANCEL), SizeIs(1));
}

TEST_F(Battles, TheMessagesOfAFight) {
    auto [first, second] = duel();
    TestPlayer& stranger = join();
    advance(3s);
    // A player is told the elixir of the own side alone, under the number of that side.
    EXPECT_THAT(first.received("x"), ElementsAre(ServerObject{{"0", 5}}, ServerObject{{"0", 6}}));
    EXPECT_THAT(first.received("u"), SizeIs(3));

    first.forget();
    second.forget();
    stranger.ask("s", drop(108, 450, 900));
    second.ask("s", drop(108, 450, 300));
    second.ask("s", drop(108, 450, 300));
    // The first drop takes the elixir from 6 to 3. The second is refused, as the card has left the
    // hand, and the unchanged 3 is sent again so that the client can correct itself.
    EXPECT_THAT(second.received("x"), ElementsAre(ServerObject{{"1", 3}}, ServerObject{{"1", 3}}));
    ASSERT_THAT(first.received("s"), SizeIs(1));
    EXPECT_EQ(first.last("s").getDouble("time"), clock.unixMillis());
    // The buildings hold ids 0 to 5, so the two units of the card are 6 and 7. The second stands
    // 40 to the left of the drop.
    EXPECT_EQ(first.last("s").getArray("units").getObject(1),
              (ServerObject{{"i", 7}, {"t", 108}, {"l", 1}, {"s", 1}, {"x", 410.0}, {"y", 300.0}}));

    first.ask("ss", {{"t", 3}});
    first.ask("ss", {{"t", 4}});
    // Of two messages in a row the opponent gets the first, and the sender gets no copy.
    EXPECT_THAT(second.received("ss"), ElementsAre(ServerObject{{"t", 3}}));
    EXPECT_THAT(first.received("ss"), IsEmpty());

    battle().field().units.get(7)->dispose();
    destroy(3);
    // Both removed units are missing: 7, which was disposed of, and 3, which was destroyed.
    EXPECT_THAT(first.last("u").getArray("keys").ints(), ElementsAre(0, 1, 2, 4, 5, 6));
    EXPECT_EQ(second.last(SFSCommands::BATTLE_NEW_ROUND),
              (ServerObject{{"round", 2}, {"winner", 0}, {"0", 1}, {"1", 0}, {"unitId", 3}}));
}

TEST_F(Battles, TheEndPaysOnceAndIsStored) {
    auto [winner, loser] = duel();
    // Gives the loser one goal before the base falls, so the stars below differ: 3 for the winner
    // and 1 for the loser.
    destroy(2);
    destroy(1);
    advance(10s);
    ASSERT_THAT(winner.received(END), SizeIs(1));
    EXPECT_EQ(outcome(winner, 0).get("51").asInt(), 111);
    EXPECT_EQ(outcome(winner, 1).getInt("2"), -15);

    // What is read from here on comes from the database and not from the memory of the old server.
    local.restart();
    const auto held = [&](const TestPlayer& player) {
        std::vector<int> amounts;
        for (const int type : {R2_POINT, R7_MAX_POINT, R3_CURRENCY_SOFT, R12_BATTLES, R13_BATTLES_WINS, R17_STARS})
            amounts.push_back(resource(player, type));
        return amounts;
    };
    EXPECT_THAT(held(winner), ElementsAre(130, 130, 115, 7, 7, 3));
    // The loss takes the points from 100 to 85, but the highest points stay at 100.
    EXPECT_THAT(held(loser), ElementsAre(85, 100, 100, 7, 6, 1));
    const core::IntShopMap& items = local.gameOf(winner.id).exchanger->items;
    // The slot named in the outcome, 111, now holds the book 51.
    EXPECT_EQ(items.at(111).outcomes, (core::IntIntMap{{51, 2}}));
    EXPECT_EQ(items.at(STARS_CHEST).numExchanges, 3);
}

TEST_F(Battles, TheEndsCountsAndRewardsStopAtTheLimits) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    constexpr int COUNTED[] = {R3_CURRENCY_SOFT, R12_BATTLES, R13_BATTLES_WINS, R17_STARS};
    auto [winner, loser] = duel();
    // Set during the battle, so that its end is what adds to the full balances.
    for (const int id : {winner.id, loser.id})
        local.edit(id, [&](server::Account& account) {
            for (const int type : COUNTED)
                account.player().resources.set(type, LARGEST);
        });
    destroy(2);
    destroy(1);
    advance(10s);
    ASSERT_THAT(winner.received(END), SizeIs(1));
    // The outcome still names the full gain, although the stored balance cannot take it in. One
    // more on top of the largest int would overflow.
    EXPECT_GT(outcome(winner, 0).getInt(std::to_string(R3_CURRENCY_SOFT)), 0);
    EXPECT_EQ(outcome(loser, 1).getInt(std::to_string(R12_BATTLES)), 1);

    local.restart();
    for (const TestPlayer* player : {&winner, &loser})
        for (const int type : COUNTED)
            EXPECT_EQ(resource(*player, type), LARGEST) << type;
}

TEST_F(Battles, AWinnerWithoutAFreeSlotGetsNoBook) {
    // Fills all four slots, 111 to 114, with books in different states, as each state must count
    // as taken.
    TestPlayer& player =
        join(account().veteran().waitingBook(111, 52).waitingBook(112, 52).readyBook(113, 52).openingBook(114, 52));
    request(player);
    advance(3s);
    destroy(1);
    // The outcome mixes resources and books under text keys, so each key is checked. The win
    // itself is still counted below.
    for (const auto& [key, value] : outcome(player, 0))
        EXPECT_FALSE(isBook(base::parseInt(key).value_or(0))) << key;
    EXPECT_EQ(outcome(player, 0).getInt("13"), 1);
}

TEST_F(Battles, APlayerWhoComesBackFindsTheFieldAndTheHandAsTheyAre) {
    auto [first, second] = duel();
    second.ask("s", drop(104, 450, 300));
    battle().field().units.get(2)->hit(1);
    destroy(5);

    TestPlayer& back = rejoin(second);
    EXPECT_TRUE(back.loginReply.getBool("inBattle"));
    const ServerObject reply = request(back);
    EXPECT_EQ(reply.getInt("side"), 1);
    EXPECT_EQ(reply.getObject("p0").getInt("score"), 1);
    // 104 has gone to the end and 105, the first waiting card, took its place in the hand.
    EXPECT_EQ(reply.getObject("p1").getText("deck"), "102:1,105:1,108:1,101:1,106:1,103:1,107:1,104:1");
    // Six buildings without the fallen 5, and the one unit of card 104. Unit 2 is therefore still
    // at index 2 of the list.
    EXPECT_EQ(reply.getArray("units").size(), 6);
    EXPECT_EQ(reply.getArray("units").getObject(2).getDouble("h"), battle().field().units.get(2)->cardHealth - 1);
    EXPECT_EQ(back.last("x").getInt("1"), 1);
}

TEST_F(Battles, AnEndBetweenLoginAndRejoinIsStillTold) {
    auto [first, second] = duel();
    // Logs in again but does not yet ask for the battle, which then ends in between.
    TestPlayer& back = rejoin(first);
    destroy(1);
    advance(5s);
    EXPECT_TRUE(request(back).getBool("rejoin"));
    EXPECT_EQ(outcome(back, 0).getInt("score"), 3);
    // The player stays tied to the battle until its end has been told, and is free afterwards. The
    // other player was connected at the end, so a new login finds no battle.
    EXPECT_FALSE(area().isBusy(back.id));
    EXPECT_FALSE(rejoin(second).loginReply.getBool("inBattle"));
}

TEST_F(Battles, AFriendlyBattleIsFreeEvenAndOnlyCounted) {
    TestPlayer& host = join();
    TestPlayer& guest = join(account().veteran().tickets(0));
    local.server().transact([&] { area().startFriendly(host.id, guest.id, 1, TOUCHDOWN); });
    // The guest is already in a battle, so a second one must be refused.
    EXPECT_THROW(area().startFriendly(join().id, guest.id, 2, 0), server::Refusal);
    advance(241s);

    EXPECT_EQ(guest.last(START).getInt("mode"), core::Challenge::MODE_1_TOUCHDOWN);
    EXPECT_EQ(guest.last(START).getInt("friendlyMode"), 1);
    // Both decks play at level 9, whereas the same starting deck shows level 1 in an ordinary
    // battle.
    EXPECT_THAT(guest.last(START).getObject("p0").getText("deck"), testing::StartsWith("102:9,104:9"));
    EXPECT_EQ(resource(host, R6_TICKET), 10);
    // The six battles of a starting account stay six; the friendly one is counted under its own
    // resource.
    EXPECT_EQ(resource(host, R12_BATTLES), 6);
    EXPECT_EQ(resource(host, R15_BATTLES_FRIENDLY), 1);
}

TEST_F(Battles, AnAdministratorWatchesFromTheListUntilLeaving) {
    TestPlayer& admin = join(account().veteran().admin());
    admin.ask(AdminCommands::SPECTATE_BATTLES, {{"t", "spectate battles"}});
    // Reads the administrator's own copy of the room again on each call, so it shows what the
    // client has been told so far.
    const auto listed = [&] { return admin.getRoomByName("spectate battles")->variables.getArray("rooms"); };
    auto [first, second] = duel();
    ASSERT_EQ(listed().size(), 1);
    EXPECT_EQ(listed().getObject(0).getArray("players").getObject(1).getText("n"), local.playerOf(second.id).nickName);

    const ServerObject watch{
        {"index", listed().getObject(0).getInt("id")}, {"friendlyMode", 0}, {"spectatedUser", "me"}};
    EXPECT_EQ(join().code(START, watch), MessageTypes::RESPONSE_NOT_FOUND);
    EXPECT_EQ(admin.ask(START, watch).getInt("userType"), 1);
    admin.ask("s", drop(108, 450, 900));
    first.ask("s", drop(101, 450, 900));
    // A watcher's drop is ignored, so the one message is that of the player.
    EXPECT_THAT(admin.received("s"), SizeIs(1));

    admin.ask(SFSCommands::BATTLE_LEAVE);
    destroy(1);
    EXPECT_THAT(admin.received(END), IsEmpty());
    EXPECT_EQ(listed().size(), 0);
    // Watching a battle of mode 0 does not count as playing one.
    EXPECT_EQ(resource(admin, 31), 0);
}

TEST_F(Battles, AClanMateWatchesFromTheSideOfTheNamedPlayer) {
    auto [first, second] = duel();
    TestPlayer& mate = join();
    server::Clans& clans = local.server().clans();
    const int clan = clans.add({.name = "Owls"});
    for (const int id : {second.id, mate.id})
        clans.addMember(clan, id, server::Clan::MEMBER, 0);

    const auto watch = [&](const TestPlayer& player) {
        // The player to watch is named by nickname. Only second shares the clan with the watcher,
        // so first is not found although both are in the same battle.
        return mate.ask(START, {{"friendlyMode", 1}, {"spectatedUser", local.playerOf(player.id).nickName}});
    };
    EXPECT_EQ(watch(first).getInt("response"), MessageTypes::RESPONSE_NOT_FOUND);
    EXPECT_EQ(watch(second).getInt("side"), 1);
}

} // namespace
} // namespace tests
