/*
 * Follows the way into a battle, from the request over the poster and the loading to a hand that
 * can be played, and the ways it can break off: a cancel, a refusal, bad data or a lost
 * connection. The tests steer the server's side through `local`, where faults delay or swallow
 * replies and push() sends a start of the test's own making, while players brought in by join()
 * serve as rivals. Ticket counts, the log of requests and expectServerAgrees() then tell whether
 * client and server still hold the same state.
 */
#include "base/Scheduler.h"
#include "client/controls/battle/BattleDeckCard.h"
#include "client/controls/screens/BattleScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "client/views/BattleFieldView.h"
#include "core/Player.h"
#include "core/scripts/ScriptEngine.h"
#include "journeys/BattleJourney.h"
#include "server/Server.h"
#include "server/battle/BattleArea.h"
#include "server/web/AssetCatalog.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using testing::HasSubstr;

class EnteringBattle : public BattleJourney {
protected:
    // Ten tickets, so a test that still finds 10 at its end has proved that nothing was paid.
    static AccountBuilder ticketHolder() { return account().veteran().tickets(10); }
    static bool isInBattleScreen() { return navigator().activeScreenId() == BATTLE_SCREEN; }
    int tickets() { return player().getResource(R6_TICKET); }

    void reconnect() {
        local.dropConnections();
        tap(loc("reconnect_button"));
    }
};

TEST_F(EnteringBattle, NeedsTheTickets) {
    start(account().veteran().tickets(0));
    // Battle 1 costs tickets. Without them the client shows a note and never gets to the battle
    // screen.
    navigator().runBattle(1);
    advance(500ms);
    EXPECT_FALSE(isInBattleScreen());
    EXPECT_THAT(text(), HasSubstr(loc("log_not_enough", {loc("resource_title_6")})));
}

TEST_F(EnteringBattle, TheWaitCanBeGivenUp) {
    start(ticketHolder());
    navigator().runBattle(1);
    advance(1500ms);
    pressBack();
    // The back key has not closed the poster: its cancel button can still be tapped.
    tap("cancel");
    waitUntilGone("battle-waiting");
    // Leaves time for a battle that might start in spite of the cancel.
    advance(5s);
    EXPECT_FALSE(isInBattleScreen());
    EXPECT_EQ(tickets(), 10);
    expectServerAgrees();
}

TEST_F(EnteringBattle, NoBattleIsAskedForAfterACancel) {
    start(ticketHolder());
    // The battle's files come between the cancel and its answer.
    local.faults.latency = 1200ms;
    local.faults.lateReplies["battleCancel"] = 60s;
    navigator().runBattle(1);
    advance(1500ms);
    tap("cancel");
    waitUntil(
        "the files", [] { return appModel().artRules != nullptr; }, 50s);
    advance(2s);
    EXPECT_THAT(local.requests(SFSCommands::BATTLE_START), testing::IsEmpty());
}

TEST_F(EnteringBattle, ACancelAfterTheMatchLeavesTheBattleOn) {
    start(account().veteran());
    // A rival who waits already is matched at once, before the poster has been up for a second.
    TestPlayer& rival = join(account().veteran());
    rival.ask(SFSCommands::BATTLE_START, {{"index", 0}, {"friendlyMode", 0}});
    navigator().runBattle(0);
    // The rival's own start message tells of the match before the client has built anything from
    // it.
    waitUntil("the match", [&] { return !rival.received(SFSCommands::BATTLE_START).empty(); });
    // The battle's files are slow to come, and the poster stays up meanwhile.
    local.faults.latency = 600ms;
    waitUntil("the record", [] { return latestBattle() != nullptr; });
    // The cancel must fall between the match and the start. If the battle ran already, the rest
    // would prove nothing.
    ASSERT_FALSE(latestBattle() && field().state >= core::BattleField::STATE_2_STARTED);

    // The server no longer answers it, and the battle goes on.
    tap("cancel");
    advance(1s);
    // The cancel did go out, so it is the server's silence that the client has to live with.
    EXPECT_EQ(local.requests(SFSCommands::BATTLE_CANCEL).size(), 1);
    waitForHand();
    EXPECT_TRUE(isInBattleScreen());
    // The rival waited first, so the player's side is not fixed here; 1 minus it is the other one.
    topple(1 - field().side);
    leaveBattle();
    advance(3s);
    expectServerAgrees();
}

TEST_F(EnteringBattle, ARefusalLeadsBackToTheDashboard) {
    start(ticketHolder());
    navigator().runBattle(3);
    waitUntilGone("battle-waiting");
    EXPECT_THAT(text(), HasSubstr(loc("error_-1")));
    EXPECT_FALSE(isInBattleScreen());

    // A second kind of refusal, by maintenance for the next 600 s, must lead back just the same
    // and leave exactly one popup.
    local.settings().maintenanceUntil = now() + 600;
    tap("battleButton");
    waitUntilGone("battle-waiting");
    EXPECT_EQ(navigator().popups().size(), 1);
    EXPECT_FALSE(isInBattleScreen());
}

TEST_F(EnteringBattle, ABattleWithoutAMapIsGivenUp) {
    start(ticketHolder());
    // The map that is not there would count as a missing asset and fail the journey. The handler
    // is muted for that moment and then put back.
    const auto reported = setMissingAssetHandler([](std::string_view, std::string_view) {});
    navigator().runBattle(0, {.friendlyMode = 1});
    local.push(player().id, SFSCommands::BATTLE_START, {{"mode", 9}, {"index", 1}});
    waitUntilGone("battle-waiting");
    setMissingAssetHandler(reported);
    EXPECT_THAT(text(), HasSubstr(loc("error_-5")));
    EXPECT_EQ(tickets(), 10);
}

TEST_F(EnteringBattle, ADeckWithAWalkingHeroIsGivenUp) {
    start(ticketHolder());
    // The server refuses such a battle itself; this one comes as if from a server with other rules.
    const std::string rules = LocalServer::assets().read("script-data.lua");
    std::string walking = rules;
    // The 10 characters replaced are the searched text itself, put back with a speed added. If the
    // rules had no such entry, find() would give npos and replace() would throw.
    walking.replace(walking.find("[222] = { "), 10, "[222] = { speed = 0.05, ");
    // initialize() is static, so the changed rules hold for client and server alike until the
    // plain ones are set again below.
    core::ScriptEngine::initialize(walking, local.settings().forceVersion);
    const auto side = [](int id) {
        return ServerObject{{"id", id}, {"xp", 0}, {"point", 0}, {"deck", "222:1,101:1,102:1,103:1,104:1"}};
    };
    navigator().runBattle(0, {.friendlyMode = 1});
    local.push(player().id, SFSCommands::BATTLE_START,
               {{"mode", 0},
                {"index", 1},
                {"side", 0},
                {"friendlyMode", 1},
                {"startAt", now()},
                {"now", now() * 1000.0},
                {"p0", side(player().id)},
                {"p1", side(10002)},
                {"units", ServerArray{}}});
    waitUntilGone("battle-waiting");
    core::ScriptEngine::initialize(rules, local.settings().forceVersion);
    EXPECT_THAT(text(), HasSubstr(loc("error_-5")));
    // The battle is given up before a record of it exists, and no ticket is taken.
    EXPECT_FALSE(latestBattle());
    EXPECT_EQ(tickets(), 10);
}

TEST_F(EnteringBattle, AFriendlyBattleIsStartedByTheServerAtEqualLevels) {
    start();
    const int friendId = join().id;
    navigator().runBattle(0, {.cancelable = false, .friendlyMode = 2});
    local.edit(friendId, [&](server::Account&) {
        local.server().area<server::BattleArea>().startFriendly(player().id, friendId, 2, 2);
    });
    waitForHand();
    // The client has asked for nothing: the server alone started this battle.
    EXPECT_THAT(local.requests(SFSCommands::BATTLE_START), testing::IsEmpty());
    EXPECT_EQ(field().field->mode, core::Challenge::MODE_2_BAZAAR);

    // The preview speaks of the player's own card, whatever level the battle gives it.
    const Point card = reach("hand-0");
    const int type = dynamic_cast<BattleDeckCard&>(*waitFor("hand-0")).type();
    // The finger holds on, because the preview shows only during the drag. It then goes back to
    // the hand and lets go there, so that the card is not played yet.
    drag(card, appModel().battleFieldView->fieldToStage({200, 800}), false);
    EXPECT_TRUE(shows("summon-preview > " + loc("level_label", {player().cards.at(type).level})));
    touch(TouchPhase::Moved, card);
    touch(TouchPhase::Ended, card);
    playCard(0, {200, 800});
    advance(100ms);
    // Unit 6 is the card just played. It fights at level 9, though the preview spoke of the
    // player's own level.
    EXPECT_EQ(field().units.get(6)->card->level, 9);
    topple(1);
    leaveBattle();
    expectServerAgrees();
}

TEST_F(EnteringBattle, AFriendlyBattleThatNeverStartsIsGivenUp) {
    start();
    navigator().runBattle(0, {.cancelable = false, .friendlyMode = 2});
    // Nobody starts the battle, so the client has to give up by itself within 25 s.
    reach("battleButton", 25s);
}

TEST_F(EnteringBattle, ThePosterGoesWithItsScreen) {
    start();
    navigator().runBattle(0, {.cancelable = false, .friendlyMode = 2});
    advance(2s);
    navigator().popToRootScreen();
    // reach() needs the button to be within a finger's reach, which a poster left behind would
    // prevent.
    reach("battleButton");
}

TEST_F(EnteringBattle, AScreenWithoutItsPosterLeavesAtOnce) {
    start();
    // Pushed directly and not through runBattle(), so there is no poster to go with it.
    navigator().pushScreen(BATTLE_SCREEN);
    advance(100ms);
    EXPECT_FALSE(isInBattleScreen());
    reach("battleButton");
    EXPECT_THAT(local.requests(SFSCommands::BATTLE_START), testing::IsEmpty());
}

TEST_F(EnteringBattle, TheLastBattlesBookIsKeptThoughItHadNoTimeToLand) {
    start();
    tap("battleButton");
    waitForHand();
    topple(1);
    reach("ok");
    // The screen is taken away as soon as the end overlay is in reach, without a tap on "ok", and
    // the next battle begins at once.
    navigator().popScreen();
    navigator().runBattle(0);
    waitForHand();
    EXPECT_NE(exchanger().items.at(111).outcome, 0);
}

TEST_F(EnteringBattle, AnEarlyReplyWaitsForThePoster) {
    start();
    // A rival who waits already is matched at once.
    TestPlayer& rival = join();
    rival.ask(SFSCommands::BATTLE_START, {{"index", 0}, {"friendlyMode", 0}});
    // The capture takes the time at which the lambda is made; elapsed() then gives the
    // milliseconds of the manual clock since.
    const auto elapsed = [since = base::Scheduler::current().clock().millis()] {
        return base::Scheduler::current().clock().millis() - since;
    };
    navigator().runBattle(0);
    waitUntil("the match", [&] { return !rival.received(SFSCommands::BATTLE_START).empty(); });
    // Makes sure that the reply was early. Had it come after a second, the check below would hold
    // without any waiting.
    ASSERT_LT(elapsed(), 900);
    waitUntil("the start", [&] { return latestBattle() && field().state >= core::BattleField::STATE_2_STARTED; });
    EXPECT_GE(elapsed(), 1000);
}

TEST_F(EnteringBattle, WhatHappensWhileTheBattleLoadsIsKept) {
    start();
    TestPlayer& rival = join();
    rival.ask(SFSCommands::BATTLE_START, {{"index", 0}, {"friendlyMode", 0}});
    tap("battleButton");
    waitUntil("the match", [&] { return !rival.received(SFSCommands::BATTLE_START).empty(); });
    rival.sendRequest(SFSCommands::BATTLE_SUMMON, {{"t", 102}, {"x", 700.0}, {"y", 800.0}});
    advance(50ms);
    // Changes the server's field directly, while the client is still loading the battle.
    serverBattle().field().units.get(1)->hit(100);
    advance(50ms);
    // Confirms that the client was not in the battle yet when the two things happened.
    ASSERT_FALSE(shows("Time left"));

    waitFor("ok");
    // Unit 6 is the one the rival summoned during the loading.
    EXPECT_TRUE(field().units.exists(6));
    leaveBattle();
    advance(3s);
    expectServerAgrees();
}

TEST_F(EnteringBattle, AnEndDuringTheZoomLetsItFinishButDealsNoHand) {
    start(ticketHolder());
    navigator().runBattle(0);
    waitUntil("the zoom", [] {
        const auto& view = appModel().battleFieldView;
        // A scale above 0.86 means that the opening zoom is on its way; the assertion below 0.99
        // makes sure that it was not through when the end came.
        return view && view->responseSender && view->scaleX() > 0.86;
    });
    const BattleFieldView& view = *appModel().battleFieldView;
    topple(1);
    const double atTheEnd = view.scaleX();
    ASSERT_LT(atTheEnd, 0.99);

    // The end's own zoom waits 0.7 s; until then the start's goes on.
    advance(500ms);
    EXPECT_GT(view.scaleX(), atTheEnd);
    advance(1s);
    EXPECT_FALSE(shows("hand-0"));
    EXPECT_EQ(view.y(), view.center.y);
    waitFor("ok");
    advance(5s);
    // 0.95 is where the end's own zoom comes to rest.
    EXPECT_DOUBLE_EQ(view.scaleX(), 0.95);
    leaveBattle();
}

TEST_F(EnteringBattle, APlayerComesBackAfterALostConnectionWithoutPayingAgain) {
    start(ticketHolder());
    navigator().runBattle(1);
    waitForHand();
    // The tickets left after paying. The same number after the return shows that the battle was
    // not paid for twice.
    const int paid = tickets();
    EXPECT_LT(paid, 10);
    playCard(0, {450, 1100});
    advance(2s);

    local.dropConnections();
    advance(100ms);
    EXPECT_FALSE(*BattleScreen::IN_BATTLE);
    tap(loc("reconnect_button"));
    waitFor("battle-waiting", 20s);
    waitForHand();
    EXPECT_EQ(tickets(), paid);
    // The field was built anew from the server's, so both must hold the same unit ids.
    EXPECT_EQ(field().units.keys(), serverBattle().field().units.keys());
    fight();
    leaveBattle();
    advance(5s);
    EXPECT_FALSE(isInBattleScreen());
    expectServerAgrees();
}

TEST_F(EnteringBattle, ARefusedReturnIsNotTriedForEver) {
    start();
    tap("battleButton");
    waitForHand();
    // The reply to the return is swallowed, so that the refusal pushed below is the first answer
    // the client gets.
    local.faults.lostReplies.emplace(SFSCommands::BATTLE_START);
    reconnect();
    waitFor("battle-waiting", 20s);
    advance(1s);
    local.faults.lostReplies.clear();
    local.push(player().id, SFSCommands::BATTLE_START, {{"response", MessageTypes::RESPONSE_NOT_FOUND}});
    advance(5s);
    EXPECT_FALSE(isInBattleScreen());
    // One request for the battle itself and one for the return; a third would mean that it tries
    // again.
    EXPECT_EQ(local.requests(SFSCommands::BATTLE_START).size(), 2);
}

using PicturedEntering = Bilingual<EnteringBattle>;
IN_BOTH_LANGUAGES(PicturedEntering);

TEST_P(PicturedEntering, ASpectatorPaysNothingAndMayLeave) {
    start(ticketHolder().admin());
    // The first fighter holds card 115 at the front of the deck, so it can be played right after
    // the start.
    TestPlayer& first = join(ticketHolder().card(115, 3).with(
        [](server::Server&, server::Account& other) { other.player().getSelectedDeck().set(0, 115); }));
    first.ask(SFSCommands::BATTLE_START, {{"index", 1}, {"friendlyMode", 0}});
    const int roomId =
        join(ticketHolder()).ask(SFSCommands::BATTLE_START, {{"index", 1}, {"friendlyMode", 0}}).getInt("roomId");

    // For a spectator the room's id takes the place of the battle's index.
    navigator().runBattle(roomId, {.cancelable = false, .spectatedUser = player().nickName});
    waitFor("battle-start");
    waitUntilGone("battle-start");
    // The watched side's cards are not the spectator's, and their pictures came with the battle all the same.
    first.sendRequest(SFSCommands::BATTLE_SUMMON, {{"t", 115}, {"x", 450.0}, {"y", 1100.0}});
    advance(2s);
    picture("battle-watching");
    EXPECT_EQ(field().units.size(), 6);
    // A spectator has no hand, and so no next card either.
    EXPECT_FALSE(shows("next-card"));

    // Nobody dies when the field is taken down.
    device.playedSounds.clear();
    pressBack();
    EXPECT_THAT(device.playedSounds, testing::Not(testing::Contains(testing::StartsWith("die-"))));
    EXPECT_FALSE(isInBattleScreen());
    EXPECT_FALSE(*BattleScreen::IN_BATTLE);
    EXPECT_EQ(local.requests(SFSCommands::BATTLE_LEAVE).size(), 1);
    EXPECT_EQ(tickets(), 10);
    expectServerAgrees();
}

} // namespace
} // namespace tests
