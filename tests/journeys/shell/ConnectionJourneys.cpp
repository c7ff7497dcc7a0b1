/*
 * Runs the client against a local server whose replies can be lost, delayed or cut off, and checks
 * how it alerts, reconnects, reloads and loads data. A command without a reply raises the
 * low-connection alert after 3 seconds, and an alert that stays for 15 more drops the connection
 * and leads to the reconnect question. The tests set local.faults, send a command and move the
 * clock to just before and just after these limits. The later ones cover the game clock, the
 * fetching of assets and the reading of server data.
 */
#include "client/controls/overlays/BaseOverlay.h"
#include "client/controls/overlays/LowConnectionOverlay.h"
#include "client/controls/popups/MessagePopup.h"
#include "client/managers/TimeManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/net/CoreLoader.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/UserData.h"
#include "client/utils/SyncUtil.h"
#include "journeys/shell/ShellJourney.h"
#include "platform/runtime/Files.h"

namespace tests {
namespace {

class Connection : public ShellJourney {
protected:
    /// After the constructors, so that a journey in both languages has moved the device first.
    void SetUp() override { start(); }

    // Changing a preference sends the prefs command, which makes this the shortest way to start a
    // deadline.
    void sendPrefs() { UserData::instance().prefs->setBool(3, false); }
    bool alerts() { return shows("low-connection"); }
};

using ConnectionLook = Bilingual<Connection>;
IN_BOTH_LANGUAGES(ConnectionLook);

TEST_P(ConnectionLook, TheReconnectPopupComesAboveEveryOtherWindow) {
    navigator().addPopup(make<MessagePopup>("Something else"));
    const auto cover = make<BaseOverlay>();
    // The cover ignores touches on the stage and the keyboard, so it is still there when the
    // question has to come above it.
    cover->closeOnStage = cover->closeWithKeyboard = false;
    navigator().addOverlay(cover);
    advance(500ms);

    local.restart();
    advance(500ms);
    expectQuestion("popup_connectionLost_message");
    picture("reconnect");
    reloadWith("accept");
    EXPECT_TRUE(connection().isConnected());
    // The reload has to remove the cover and the other popup as well, though neither was closed by
    // hand.
    EXPECT_THAT(navigator().overlays(), IsEmpty());
    EXPECT_THAT(navigator().popups(), IsEmpty());
}

TEST_P(ConnectionLook, TheDeadlineRunsFromTheLatestSending) {
    local.faults.lostReplies = {"prefs"};
    sendPrefs();
    advance(2s);
    sendPrefs();
    // The alert must stay away 2.975 s after the second sending, though the first is 4.975 s old,
    // and be there at 3.025 s.
    advance(2975ms);
    EXPECT_FALSE(alerts());
    advance(50ms);
    EXPECT_TRUE(alerts());
    picture("low-connection");

    local.faults = {};
    // With the faults gone, this sending gets its reply, and that clears the alert. The 20 seconds
    // outlast its 15, so a countdown left running would have dropped the connection.
    sendPrefs();
    advance(20s);
    EXPECT_FALSE(alerts());
    EXPECT_TRUE(connection().isConnected());
}

TEST_F(Connection, ALateReplyIsHeardButTheAlertStillDropsTheConnection) {
    local.faults.lateReplies["prefs"] = 4s;
    int replies = 0;
    connection().request(listener, SFSCommands::PREFS, {{"k", 3}, {"v", "false"}}, [&](auto&) { ++replies; });
    // The alert comes at 3 s and the reply at 4 s, which runs the callback but leaves the alert.
    // Its 15 seconds end at 18 s, between the two checks at 17.9 and 18.1 s.
    advance(17900ms);
    EXPECT_EQ(replies, 1);
    EXPECT_TRUE(alerts());
    advance(200ms);
    EXPECT_FALSE(alerts());
    expectQuestion("popup_connectionLost_message");
}

TEST_F(Connection, ASendingThatMissesItsDeadlineAgainReplacesTheAlertAndItsPatience) {
    local.faults.lostReplies = {"prefs"};
    sendPrefs();
    advance(3100ms);
    // Holding the reference keeps the first alert alive, so a new one cannot get the same address
    // and pass for it.
    const Ref<DisplayObject> first = find("low-connection");
    ASSERT_TRUE(first);

    advance(2s);
    // Sent 5.1 s after the start, so its own deadline is at 8.1 s; the checks come at 8.0 and 8.2
    // s.
    sendPrefs();
    advance(2900ms);
    EXPECT_EQ(find("low-connection"), first) << "the alert waits for the new sending's own deadline";
    advance(200ms);
    ASSERT_TRUE(alerts());
    EXPECT_NE(find("low-connection"), first);

    // It is now 18.2 s, past the end of the first alert at 18 s. The second came at 8.1 s and
    // gives up at 23.1 s, just before the last check at 23.2 s.
    advance(10s);
    EXPECT_TRUE(connection().isConnected()) << "the first alert's 15 s have passed, but it has gone";
    advance(5s);
    EXPECT_FALSE(connection().isConnected());
}

TEST_F(Connection, OneAlertAtATimeKeepsTheFirstLateCommand) {
    local.faults.lostReplies = {"prefs"};
    // Rank is sent at 1 s, misses its deadline at 4 s and is answered at 5 s, all while the alert
    // for prefs is up. Neither may replace or clear that alert.
    local.faults.lateReplies["rank"] = 4s;
    sendPrefs();
    advance(1s);
    connection().sendExtensionRequest(SFSCommands::RANK);
    advance(2100ms);
    const auto alert = dynamic_cast<LowConnectionOverlay*>(find("low-connection").get());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->data, "prefs");

    advance(2s);
    EXPECT_EQ(find("low-connection").get(), alert) << "rank missed its deadline too, and its late reply came";
    local.faults = {};
    sendPrefs();
    advance(500ms);
    EXPECT_FALSE(alerts());
}

TEST_F(Connection, ADeadlineThatPassesWithoutAConnectionStillAlerts) {
    local.faults.lostReplies = {"prefs"};
    sendPrefs();
    // The connection goes while the deadline is running. The deadline still runs out, so the alert
    // and the question are there together until the reload.
    local.dropConnections();
    advance(500ms);
    ASSERT_FALSE(connection().isConnected());
    advance(3s);
    EXPECT_TRUE(alerts());
    expectQuestion("popup_connectionLost_message");
    reloadWith("accept");
    EXPECT_FALSE(alerts());
}

TEST_F(Connection, CancellingClearsTheDeadlineOfTheBattleRequest) {
    // Both replies are lost, so no answer can be what keeps the alert away: sending the cancel has
    // to clear the battle's deadline, and the cancel must not start one that alerts.
    local.faults.lostReplies = {"battleStart", "battleCancel"};
    connection().sendExtensionRequest(SFSCommands::BATTLE_START, {{"index", 0}, {"friendlyMode", 0}});
    connection().sendExtensionRequest(SFSCommands::BATTLE_CANCEL);
    advance(15s);
    EXPECT_FALSE(alerts());
}

TEST_F(Connection, AReloadEndsTheOldAlertAndDeadlines) {
    local.faults.lostReplies = {"prefs", "rank"};
    sendPrefs();
    advance(3100ms);
    connection().sendExtensionRequest(SFSCommands::RANK);
    // Prefs are answered again from here on, so that the reloaded client can use them. Only the
    // rank sent just before stays without a reply.
    local.faults.lostReplies = {"rank"};
    ASSERT_TRUE(alerts());

    appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    // Long enough for both the old alert's 15 seconds and the old deadline of rank to have run
    // out, had they survived the reload.
    advance(20s);
    EXPECT_FALSE(alerts());
    EXPECT_TRUE(connection().isConnected());
    EXPECT_THAT(navigator().popups(), IsEmpty());
    EXPECT_EQ(local.server().sessions().count(), 1);
}

TEST_F(Connection, TheClockCatchesUpOneSecondATick) {
    const int before = timeManager().now();
    int elapsed = 0;
    timeManager().on(Event::UPDATE, &listener, [&](Event& event) { elapsed += event.data<int>(); });
    // The clock jumps without the ticks in between. The update reports all 10'000 ms at once, but
    // now() moves by a single second and needs further ticks for the rest.
    clock.advance(10s);
    settle();
    EXPECT_EQ(elapsed, 10'000);
    EXPECT_EQ(timeManager().now(), before + 1);
    advance(250ms);
    EXPECT_GE(timeManager().now(), before + 10);
    // Seconds are counted 8 ms early: 4992 ms already gives 5, and 4991 ms still gives 4.
    EXPECT_EQ(timeManager().now(), static_cast<int>((timeManager().millis() + 8) / 1000));
}

TEST_F(Connection, SynchronisationsThatOverlapBothComplete) {
    local.faults.latency = 100ms;
    const AssetManifest battle = appModel().syncData.select(&AssetEntry::pre);
    const auto first = make<SyncUtil>(), second = make<SyncUtil>(), third = make<SyncUtil>();
    for (const auto& sync : {first, second, third})
        record(*sync, {Event::COMPLETE});
    first->sync(battle);
    // Starts while the first is still waiting for the same files, and each must report its own
    // completion.
    second->sync(battle);

    application.setActive(false);
    // The downloads need frames to finish, so the application must not stop them when it goes into
    // the background.
    EXPECT_GT(application.frameRate(), 0);
    advance(1s);
    EXPECT_EQ(events.size(), 2u);
    third->sync(battle);
    EXPECT_EQ(events.size(), 3u) << "with all in place it completes at once";
}

TEST_F(Connection, ProgressFollowsTheFirstFileStillMissing) {
    local.faults.latency = 100ms;
    AssetManifest three = appModel().syncData.select(&AssetEntry::initial);
    ASSERT_GE(three.entries().size(), 3u);
    // The lambda reads the old manifest while select runs; three is replaced only when the result
    // is ready.
    three = three.select([&](const AssetEntry& entry) {
        return entry.name == three.entries()[0]->name || entry.name == three.entries()[1]->name ||
               entry.name == three.entries()[2]->name;
    });
    // Clearing the flags makes the sync look for all three files again, but only the second is
    // really removed from storage.
    for (const auto& entry : three.entries())
        entry->exists = false;
    removeFile(device.storage / "assets" / three.entries()[1]->name);

    const std::array fetchedBefore{fetches(three.entries()[0]->name).size(), fetches(three.entries()[1]->name).size()};
    // The first file's arrival leaves the second of three as the first one missing, which gives
    // 0.5 + 0.5 × 2/3. The third changes nothing about that, so the value is repeated until the
    // second file brings it to 1.
    std::vector<double> progress;
    appModel().loadingManager->on(LoadingEvent::PROGRESS, &listener,
                                  [&](Event& event) { progress.push_back(event.data<double>()); });
    const auto sync = make<SyncUtil>();
    record(*sync, {Event::COMPLETE});
    sync->sync(three);
    advance(1s);
    // The first and the third are in storage and come 1 ms later; the second is downloaded.
    EXPECT_THAT(progress, ElementsAre(0.5 + 0.5 * 2 / 3, 0.5 + 0.5 * 2 / 3, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(fetches(three.entries()[0]->name).size(), fetchedBefore[0]);
    EXPECT_EQ(fetches(three.entries()[1]->name).size(), fetchedBefore[1] + 1);
}

TEST_F(Connection, TheServersChallengesReplaceTheScriptsFromTheThirdOn) {
    const ServerObject listed{{"id", 7},
                              {"unlock_at", 123},
                              {"joinRequirements", ServerArray{}},
                              {"runRequirements", ServerArray{ServerObject{{"key", 6}, {"value", 2}}}},
                              {"rewards", ServerArray{ServerObject{{"key", 1}, {"min", 1}, {"max", 3}, {"prize", 55}}}},
                              {"attendees", ServerArray{ServerObject{{"id", 5}, {"name", "Tahmineh"}}}}};
    CoreLoader::loadChallenges({{"challenges", ServerArray{listed, listed, listed}}});

    // The first two challenges of the scripts stay at 0 and 1, and the three from the server take
    // the places 2 to 4.
    EXPECT_THAT(player().challenges.keys(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(player().challenges.at(1).id, 0);
    const core::Challenge& last = player().challenges.at(4);
    EXPECT_EQ(last.unlockAt, 123);
    EXPECT_EQ(last.runRequirements.toString(), "6:2");
    EXPECT_EQ(last.rewards.at(1).minWinRate, 55);
    EXPECT_EQ(last.attendees.at(0).name, "Tahmineh");
}

TEST_F(Connection, TheLoginsQuestsMustBringTheirRewards) {
    ServerObject reply = appModel().loadingManager->serverData;
    ServerObject quest{{"id", 3}, {"type", 1}, {"target", 5}, {"rewards", ServerArray{}}};
    reply.put("quests", ServerArray{quest});
    // Constructing the loader is what loads the reply into the player; the object itself is not
    // needed.
    CoreLoader{reply};
    ASSERT_EQ(player().quests.size(), 1u);
    EXPECT_EQ(player().quests.at(0).target, 5);

    // An empty list of rewards is accepted, a missing one throws. Without any quests at all the
    // load succeeds and clears those from before.
    quest.remove("rewards");
    reply.put("quests", ServerArray{quest});
    EXPECT_THROW(CoreLoader{reply}, std::exception);
    reply.remove("quests");
    CoreLoader{reply};
    EXPECT_THAT(player().quests, IsEmpty());
}

TEST(ServerArrays, BecomeMapsByPosition) {
    // Each value becomes a whole number under its position: the text "3" is read as 3, 4.7 loses
    // its fraction and text that is no number gives 0.
    EXPECT_EQ(SFSConnection::ArrayToMap({"3", 4.7, 101, "x"}).toString(), "0:3,1:4,2:101,3:0");
}

} // namespace
} // namespace tests
