/*
 * Drives the client through the dashboard: its five pages, the tutorial's lock, the upgrade badge,
 * the exit question, and the ways back into the shop and into a running battle. The tests move
 * with swipe or a tap and let time pass before they look, since a page takes time to turn. The
 * page in view is read both from the static TAB_INDEX and from the stage.
 */
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/Journey.h"
#include "platform/toolkit/List.h"
#include "server/battle/BattleArea.h"

namespace tests {
namespace {

using namespace core::PrefsTypes;

class Dashboard : public Journey {
protected:
    /// Drags the pages towards the next one, or the one before.
    void swipe(int step) {
        // A step of 1 drags from x 1020 to 60 and brings in the next page; -1 drags from 60 to
        // 1020.
        drag({540.0 + step * 480, 1300}, {540.0 - step * 480, 1300});
        advance(1s);
    }
    void expectPage(int page) {
        EXPECT_EQ(*DashboardScreen::TAB_INDEX, page);
        for (int other = 0; other < 5; ++other)
            EXPECT_EQ(shows(fmt::format("page-{}", other)), other == page) << other;
        EXPECT_TRUE(shows(fmt::format("dash-tab-{} > {}", page, loc(fmt::format("tab-{}", page)))));
    }
};

TEST_F(Dashboard, TabsAndSwipesTurnThePagesAndTheCurrenciesLeaveForTheSocialOnes) {
    start();
    reach("battleButton");
    expectPage(2);

    swipe(1);
    expectPage(3);
    EXPECT_FALSE(shows("indicator-3"));

    tap("dash-tab-1");
    advance(1s);
    expectPage(1);
    EXPECT_TRUE(shows("indicator-3"));

    tap("indicator-4 > increase");
    advance(1s);
    expectPage(0);
}

TEST_F(Dashboard, TheTutorialKeepsThePlayerOnTheHomePage) {
    start(account().wins(1).tutorStep(T_007_WIN));
    reach("battleButton");
    swipe(1);
    // The ASSERT ends the loop at the first lock that fails, because the later targets belong to
    // this screen.
    for (const char* locked : {"dash-tab-1", "indicator-4 > increase", "eventsButton", "battleButton"}) {
        tap(locked);
        advance(1s);
        ASSERT_EQ(navigator().activeScreenId(), DASHBOARD_SCREEN) << locked;
        expectPage(2);
    }
    EXPECT_FALSE(shows("indicator-6"));
}

TEST_F(Dashboard, ATabThatWasTappedTooEarlyStillGetsItsHand) {
    start(account().wins(1).tutorStep(T_012_SLOT_OPENED).readyBook(111, 51));
    // This tap comes before the book is opened, so the hand has to appear on the tab afterwards.
    tap("dash-tab-1");
    tap("slot-111");
    tapThroughReveal();
    waitFor("dash-tab-1 > hand");
}

TEST_F(Dashboard, ABadgeCountsTheCardsToUpgradeUntilItsTabIsTapped) {
    start(account().veteran().coins(1000).card(101, 1, 50).card(103, 1, 50));
    waitFor("dash-tab-1 > badge > 2");
    EXPECT_TRUE(shows("dash-tab-0 > badge > !"));

    // Turning to the page by a swipe leaves the badge; the tap on its tab clears it.
    swipe(-1);
    EXPECT_TRUE(shows("dash-tab-1 > badge"));
    tap("dash-tab-1");
    EXPECT_FALSE(shows("dash-tab-1 > badge"));
}

TEST_F(Dashboard, TheBackKeyAsksBeforeLeaving) {
    start();
    pressBack();
    tap("decline");
    waitUntilGone("decline");
    EXPECT_FALSE(application.isExiting());

    pressBack();
    tap("accept");
    EXPECT_TRUE(application.isExiting());
}

TEST_F(Dashboard, AShopThatTheDashboardOpensOnStaysOnTheLineItWasSentTo) {
    start(account().veteran().gems(0));
    tap("settingsButton");
    // The first rename is free, the second costs gems that the player lacks, which sends the next dashboard to the
    // shop's gems.
    for (const char* name : {"Marian", "Scarlet"}) {
        tap("settings-rows > 12");
        type("name-input", name);
        tap("accept");
        waitUntilGone("name-input");
    }
    // The index is already set while the settings are still open, ahead of the dashboard that is
    // to open on it.
    ASSERT_EQ(*DashboardScreen::TAB_INDEX, 0);
    tap("close");
    waitUntilGone("settings-rows");
    tap("questsButton");
    pressBack();
    waitFor("shop-list");
    advance(0.9s);
    const auto& shop = dynamic_cast<const platform::List&>(*find("shop-list"));
    const double line = shop.scrollPosition();
    EXPECT_GT(line, 0);
    // Two more seconds catch a late scroll that would pull the list off its line.
    advance(2s);
    EXPECT_EQ(shop.scrollPosition(), line);
    EXPECT_TRUE(shows("item-1"));
}

TEST_F(Dashboard, APlayerWhoSpentTheLastTicketGetsBackIntoTheBattle) {
    start(account().veteran().tickets(1).pref(CHALLENGE_INDEX, "1"));
    tap("battleButton");
    reach("hand-0", 60s);
    // With no ticket left to pay with, reaching the hand after the restart means that the running
    // battle was resumed.
    ASSERT_EQ(player().getResource(R6_TICKET), 0);

    restart();
    reach("hand-0", 30s);
    expectServerAgrees();
}

} // namespace
} // namespace tests
