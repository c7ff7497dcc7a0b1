/*
 * Checks what links do to the running game: push a screen, choose tabs, wait for the load or for
 * the end of a battle, or do nothing. Most links enter through open(), which invokes the
 * application as the platform would; the tests then look at the active screen, the popups and the
 * tabs.
 */
#include "client/controls/StackNavigator.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "journeys/social/ClanJourney.h"

namespace tests {
namespace {

class Links : public ClanJourney {
protected:
    void open(const std::string& query) {
        application.invoke({"qorin://open?" + query});
        advance(1s);
    }
};

TEST_F(Links, PushAScreenAndChooseTheTabsBeneathIt) {
    start(mia().points(100));
    open("controls=screen&type=questsScreen");
    EXPECT_EQ(navigator().activeScreenId(), QUESTS_SCREEN);
    // The tabs lie on the dashboard, so this link also has to leave the quests screen pushed above
    // it.
    open("controls=tabs&dashTab=3&socialTab=2");
    reach("page-13 > invite");

    // The query is the same as before, but a web address goes to the device and leaves the
    // dashboard active. The game's own schemes are handled inside.
    navigator().handleURL("https://qorin.example/open?controls=screen&type=questsScreen");
    EXPECT_EQ(device.openedLinks.size(), 1u);
    EXPECT_EQ(navigator().activeScreenId(), DASHBOARD_SCREEN);
    navigator().handleURL("vorns://open?controls=screen&type=questsScreen");
    EXPECT_EQ(navigator().activeScreenId(), QUESTS_SCREEN);
}

TEST_F(Links, ThatComeDuringTheLoadWaitForIt) {
    found(ann);
    storeAccount(local.create(mia().points(100)));
    // Slows the server down so that links can be invoked at three stages: before the navigator
    // exists, before the connection and before the player is loaded.
    local.faults.latency = 300ms;
    launch();
    application.invoke({fmt::format("qorin://open?controls=popup&type=lobbydetails&id={}", clanId)});
    waitUntil("the navigator", [] { return appModel().navigator != nullptr; });
    // If the load were already over, the link would not have to wait and the test would prove
    // nothing, so it stops here.
    ASSERT_FALSE(appModel().isLoaded());
    application.invoke({"qorin://open?controls=screen&type=questsScreen"});
    // Connected and logging in, with no player yet.
    waitUntil("the connection", [] { return connection().isConnected(); });
    ASSERT_FALSE(appModel().isLoaded());
    application.invoke({"qorin://open?controls=screen&type=leaguesScreen"});

    waitUntil("the load", [] { return appModel().isLoaded(); });
    advance(3s);
    EXPECT_EQ(navigator().activeScreenId(), LEAGUES_SCREEN);
    // Popping one screen must lead straight to the dashboard. A quests screen here would mean that
    // the second link was carried out too.
    navigator().popScreen();
    EXPECT_EQ(navigator().activeScreenId(), DASHBOARD_SCREEN) << "only the latest invocation's links are kept";
    EXPECT_FALSE(shows("Night Owls"));
}

TEST_F(Links, ThatAreMalformedOrForbiddenDoNothing) {
    start(mia().points(100));
    open("controls=screen&type=questsScreen");
    std::vector<std::string> queries{"",
                                     "&&==",
                                     "controls=nothing",
                                     "controls=popup&type=other",
                                     "controls=popup&type=invitation",
                                     "controls=popup&type=lobbydetails&id=x",
                                     "controls=tabs&dashTab=5",
                                     "controls=tabs&dashTab=-1",
                                     "controls=tabs&dashTab=3&socialTab=4",
                                     "controls=screen&type=noScreen"};
    // These screens exist, but a link must not open them for a player who is no administrator.
    for (const auto id : {BATTLE_SCREEN, INBOX_SCREEN, ADMIN_SCREEN, PLAYERS_SCREEN, SEARCH_CHAT_SCREEN, OFFENDS_SCREEN,
                          BANNEDS_SCREEN, ISSUES_SCREEN, SPECTATE_SCREEN})
        queries.push_back(fmt::format("controls=screen&type={}", id));

    for (const std::string& query : queries) {
        open(query);
        EXPECT_EQ(navigator().activeScreenId(), QUESTS_SCREEN) << query;
        EXPECT_TRUE(navigator().popups().empty()) << query;
        // The tab must stay at 2 even for the query with dashTab=3 and socialTab=4: a bad inner
        // tab voids the good outer one as well.
        EXPECT_EQ(*DashboardScreen::TAB_INDEX, 2) << query;
    }
}

TEST_F(Links, OpenAnAdministratorsScreenUnlessItNeedsAnInput) {
    start(mia().points(100).admin());
    open("controls=screen&type=adminScreen");
    // Neither this screen nor the next may open, even for an administrator, so the admin screen
    // from the first link stays active.
    open("controls=screen&type=bannedsScreen");
    open("controls=screen&type=spectateScreen");
    EXPECT_EQ(navigator().activeScreenId(), ADMIN_SCREEN);
}

TEST_F(Links, WaitForTheEndOfABattle) {
    start(mia().points(100));
    tap("battleButton");
    waitForHand();
    open("controls=tabs&dashTab=1");
    open("controls=screen&type=questsScreen");
    // Both links came during the battle and neither may interrupt it. The quests screen is
    // expected only once the battle has been left.
    EXPECT_EQ(navigator().activeScreenId(), BATTLE_SCREEN);
    topple(0);
    leaveBattle();
    waitFor(QUESTS_SCREEN);
}

} // namespace
} // namespace tests
