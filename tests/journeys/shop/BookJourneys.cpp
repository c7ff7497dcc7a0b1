/*
 * Plays the life of reward books from the player's side: won in battle, waiting in a slot, opened
 * by time or gems, and revealed one reward at a time. Most tests start a customer whose slots are
 * already stocked, tap through the screens, and then compare the client's state with the server's.
 * Others add a reveal overlay by hand, with fixed rewards, to control exactly what it shows.
 * Faults set on the local server, such as late or lost replies, stand in for a bad connection.
 */
#include "client/controls/overlays/rewards/NewCardOverlay.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/managers/SoundManager.h"
#include "client/models/AppModel.h"
#include "journeys/shop/ShopJourney.h"

namespace tests {
namespace {

using core::ExchangeItem;
using testing::IsSupersetOf;

class Books : public ShopJourney {
protected:
    // Puts the star chest, item 104, into the account on the server's side, so the client receives
    // it with its load like any other item. The chest is full at 10 stars.
    static AccountBuilder withStars(int stars) {
        return customer().with([stars](server::Server&, server::Account& account) {
            account.game().exchanger->items.set(104, std::make_shared<ExchangeItem>(104, stars));
        });
    }

    static int coins() { return player().getResource(R3_CURRENCY_SOFT); }
    static double musicVolume() { return appModel().sounds->getSoundVolume("main-theme"); }
};

using BookLooks = Bilingual<Books>;
IN_BOTH_LANGUAGES(BookLooks);

TEST_P(BookLooks, AWonBookFliesIntoItsSlotWaitsAndOpens) {
    start(customer().gems(0));
    tap("battleButton");
    waitForHand();
    topple(1);
    // The flight is caught at its start: scale is read as soon as the book appears, before time
    // moves on and the animation changes it.
    leaveBattle();
    // Whatever the book, it starts at the size that an empty slot's book would have, 1.9 times 0.9.
    EXPECT_NEAR(waitFor("won-book")->scaleX(), 1.71, 1e-9);
    advance(0.7s);
    picture("book-flying-in");
    waitUntilGone("won-book");
    // The book may land in any slot, so the test looks up which one now holds a waiting chest and
    // builds the tile's name from it.
    const auto slot = exchanger().findItem(110, ExchangeItem::CHEST_STATE_WAIT, 0);
    ASSERT_TRUE(slot);
    expectServerAgrees();

    const std::string tile = fmt::format("slot-{}", slot->type);
    EXPECT_NEAR(find(tile + " > book")->scaleX(), 0.68 * OpenBookOverlay::getBookScale(slot->outcome), 1e-9);
    tap(tile);
    tap("book-details > accept");
    waitFor(loc("skip_label"));
    expectServerAgrees();

    quit();
    // The cooldown passes while the app is closed, so the book has to be found ready on the next
    // launch and not by a running countdown.
    clock.advance(Seconds(core::ExchangeType::getCooldown(slot->outcome)));
    launch();
    waitUntilLoaded();
    // Read only after the reload, so that the comparison below measures the book alone.
    const int before = coins();
    tap(tile);
    tapThroughReveal();
    EXPECT_GT(coins(), before);
    waitFor(tile + " > " + loc("empty_label"));
    expectServerAgrees();
}

TEST_P(BookLooks, GemsOpenAWaitingBookWhileAnotherIsOpening) {
    // Slot 111 is already opening, so the waiting book can't start its own countdown and shows no
    // invitation to tap. Book 53 then costs 48 gems to open at once, which is exactly what the
    // player has.
    start(customer().gems(48).openingBook(111, 52).waitingBook(112, 53).readyBook(113, 57));
    waitFor("slot-112");
    advance(1s);
    picture("slots");
    EXPECT_FALSE(shows(loc("tap_label")));

    tap("slot-112");
    advance(1.5s);
    picture("book-details-queued");
    tap("book-details > accept");
    tapThroughReveal();
    EXPECT_EQ(local.requests("exchange").back().getInt("hards"), 48);
    EXPECT_EQ(gems(), 0);
    expectServerAgrees();
}

TEST_F(Books, OneGemShortLeadsToTheGemsAndKeepsTheBook) {
    start(customer().gems(47).openingBook(111, 52).waitingBook(112, 53));
    tap("slot-112");
    tap("book-details > accept");
    waitFor(lacking(R4_CURRENCY_HARD));
    reach("item-1");
    // The shortage is found on the client, so no request goes out and the book stays in its slot
    // with its outcome unchanged.
    EXPECT_EQ(exchangesSent(), 0);
    EXPECT_EQ(item(112).outcome, 53);
    expectServerAgrees();
}

TEST_P(BookLooks, ThePopupFollowsItsSlotAndLetsGoAfterARefusal) {
    start(customer().gems(0).waitingBook(114, 51).waitingBook(111, 59));
    waitFor(loc("tap_label"));
    advance(1s);
    picture("slots-waiting");
    tap("slot-114");
    advance(1.5s);
    picture("book-details-waiting");
    // The first accept starts the countdown and is the one exchange counted below. The second, on
    // the same button, asks to skip the wait.
    tap("book-details > accept");
    advance(0.5s);
    picture("book-details-opening");
    expectWholeCountdown("book-details", "book-details > accept");
    expectWholeCountdown("slot-114", "slot-114 > skip-cost");

    // Refused for want of gems, the skip leads to the shop; the popup is left to show the slot, and opens nothing.
    tap("book-details > accept");
    waitFor(lacking(R4_CURRENCY_HARD));
    // This closes the popup without sending anything, which keeps the count at 1. The reveal
    // started from the tile makes the second exchange.
    tap("book-details > " + loc("open_label"));
    waitUntilGone("book-details");
    EXPECT_EQ(exchangesSent(), 1);
    tap("dash-tab-2");
    tap("slot-114");
    tapThroughReveal();
    EXPECT_EQ(exchangesSent(), 2);
    expectServerAgrees();
}

TEST_F(Books, ASlotThatFinishesOpeningInvitesTheNextBook) {
    // While 111 is opening, 112 can't invite a tap. Once the 20 seconds are over, 111 offers to
    // open and 112 becomes the next candidate.
    start(customer().openingBook(111, 52, 20s).waitingBook(112, 53));
    waitFor("slot-111 > 1");
    waitFor("slot-112 > " + loc("tap_label"), 20s);
    EXPECT_TRUE(shows("slot-111 > " + loc("open_label")));
    // Before it first bobs, the ribbon stands across the tile's top edge, its middle 4 above it.
    EXPECT_NEAR(find("slot-112 > ribbon")->boundsOnStage().center().y - find("slot-112")->boundsOnStage().y, -4, 1);
}

TEST_F(Books, TheFirstBookCannotBePutOff) {
    // Uses the plain veteran account because customer() records 5 opened books, and with those the
    // popup could be closed. Here neither the back button nor a tap outside may do it.
    start(account().veteran().waitingBook(111, 51));
    tap("slot-111");
    advance(1s);
    pressBack();
    tapAt({540, 1900});
    advance(1s);
    EXPECT_TRUE(shows("book-details"));
}

TEST_P(BookLooks, ABookGivesUpItsRewardsOneByOne) {
    start(customer().readyBook(111, 59));
    advance(3s);
    EXPECT_EQ(musicVolume(), 0.4);
    tap("slot-111");
    // The screen goes as the reveal starts, before its backdrop has faded in.
    advance(0.1s);
    // Only the screen's visibility changes under the reveal, and leaving through the back button
    // has to restore it together with the music.
    EXPECT_FALSE(navigator().activeScreen()->isVisible());
    advance(2s);
    EXPECT_EQ(musicVolume(), 0.3);
    pressBack();
    EXPECT_TRUE(navigator().activeScreen()->isVisible());
    // Full volume, not the music's usual 0.4.
    EXPECT_EQ(musicVolume(), 1);
    expectServerAgrees();

    // One of every kind, which no single book is sure to hold.
    core::IntIntMap rewards{{R3_CURRENCY_SOFT, 240}, {R4_CURRENCY_HARD, 12}, {R6_TICKET, 3}};
    // Picks the first card type of each rarity and gives them 6, 5 and 4 copies, so the cards
    // differ in both look and count.
    for (const int rarity : {0, 1, 2}) {
        const auto types = core::CardTypes::getAll();
        rewards.set(*std::ranges::find(types, rarity, [](int type) { return core::Card::rarityOf(type); }), 6 - rarity);
    }
    // These rewards come from no exchange, so the comparison with the server is made before them
    // and not repeated after.
    player().addResources(rewards);
    const auto overlay = make<OpenBookOverlay>(59);
    navigator().addOverlay(overlay);
    overlay->setOutcomes(rewards);
    advance(1.4s);
    picture("reveal-book");
    // Rewards come out in the order of the map's keys, one for each tap, so a changed order would
    // make the wait for the named reward fail.
    for (const int type : rewards.keys()) {
        tap("reveal");
        waitFor(fmt::format("reward-{}", type));
        advance(1.5s);
        picture(fmt::format("reveal-{}", type));
    }
    tap("reveal");
    waitUntilGone("open-book");
    EXPECT_THAT(device.playedSounds,
                IsSupersetOf({"book-appear", "book-open", "card-3", "card-6", "card-r-0", "card-r-2", "book-hide"}));
}

TEST_F(Books, AHastyTapDoesNotSkipTheLastReward) {
    start(customer());
    const auto overlay = make<OpenBookOverlay>(51);
    navigator().addOverlay(overlay);
    overlay->setOutcomes({{R3_CURRENCY_SOFT, 5}});
    tap("reveal");
    // Lands while the only reward is still coming out. Had it counted, the reveal would have
    // closed before the reward was seen.
    tapAt({540, 960});
    advance(3s);
    EXPECT_TRUE(shows("reward-3"));
    tap("reveal");
    waitUntilGone("open-book");
}

TEST_P(BookLooks, TheStarChestSpinsItsWheelAndOneTapCounts) {
    start(withStars(10));
    const int before = coins();
    tap("starsButton");
    advance(2s);
    picture("fortune-spinning");
    const Point middle = reach("fortune > reveal");
    advance(0.5s);
    picture("fortune-won");

    const auto wheel = find("fortune > reveal");
    tapAt(middle);
    // A second trigger on the same wheel, sent directly because a tap might no longer reach it.
    // One overlay afterwards proves that only one reveal was opened.
    wheel->dispatch(Event::TRIGGERED);
    waitUntilGone("fortune");
    EXPECT_EQ(navigator().overlays().size(), 1);
    EXPECT_FALSE(navigator().activeScreen()->isVisible());
    tapThroughReveal();
    EXPECT_GT(coins(), before);
    expectServerAgrees();
}

TEST_F(Books, AStarChestThatIsNotFullTellsWhatItNeeds) {
    start(withStars(9));
    tap("starsButton");
    waitFor(loc("exchange_hint_104", {10}));
    EXPECT_EQ(exchangesSent(), 0);
}

TEST_P(BookLooks, ASingleRewardClosesOnlyOnceItIsOut) {
    start(customer());
    const auto overlay = make<NewCardOverlay>(118);
    navigator().addOverlay(overlay);
    overlay->setOutcomes({{118, 1}});
    advance(0.5s);
    // Too early: the card is not out yet, so this tap must not close the overlay. The same tap
    // after the title and 0.9 s more disposes of it.
    tapAt({540, 960});
    waitFor(loc("card_title_118"));
    advance(0.9s);
    picture("new-card");
    EXPECT_NEAR(find(loc("new_card_label"))->boundsOnStage().y, 0.23 * stageHeight(), 1);
    EXPECT_NEAR(find(loc("card_title_118"))->boundsOnStage().y, 0.55 * stageHeight(), 1);
    tapAt({540, 960});
    EXPECT_TRUE(overlay->isDisposed());
}

TEST_F(Books, RewardsAreCreditedWhenTheirRevealHasGone) {
    start(customer().readyBook(111, 53).readyBook(112, 54));
    // With replies 2 s late, both reveals are left before their answers arrive. The coins must
    // stay as they were until then, and still be credited with no reveal on show.
    local.faults.lateReplies["exchange"] = 2s;
    const int before = coins();
    for (const char* slot : {"slot-111", "slot-112"}) {
        tap(slot);
        pressBack();
    }
    EXPECT_EQ(coins(), before);
    advance(3s);
    EXPECT_GT(coins(), before);
    expectServerAgrees();
}

TEST_F(Books, ARefusalClosesTheReveal) {
    const int id = start(customer().readyBook(111, 53)).id;
    // The outcome is emptied on the server only, so the client still believes the book is ready,
    // starts the reveal and is then refused.
    local.edit(id, [](server::Account& account) { account.game().exchanger->items.at(111).outcome = 0; });
    tap("slot-111");
    advance(1s);
    EXPECT_FALSE(shows("open-book"));
    reach("battleButton");
}

TEST_F(Books, AFailureThatNamesNoItemClosesTheRevealToo) {
    const int id = start(customer().readyBook(111, 53)).id;
    local.faults.lostReplies = {"exchange"};
    tap("slot-111");
    waitFor("open-book");
    local.faults.lostReplies = {};
    // The pushed failure carries only a response code and no item type, so the reveal can't match
    // it to its book and has to close all the same.
    local.push(id, "exchange", {{"response", core::MessageTypes::RESPONSE_UNKNOWN_ERROR}});
    waitUntilGone("open-book");
}

TEST_P(BookLooks, ARevealFollowsTheWindowsShape) {
    start(customer().readyBook(111, 53));
    tap("slot-111");
    for (const int pixels : {720, 1200}) {
        stage.setViewSize(540, pixels);
        advance(2s);
        // The stage's height is read again after each resize, so the tap falls in the new bottom
        // corner and counts only if the reveal covers the whole new shape.
        tapAt({10, stageHeight() - 10});
        advance(2s);
        picture(fmt::format("reveal-resized-{}", pixels));
    }
    EXPECT_TRUE(shows("reward-3"));
    tapThroughReveal();
}

TEST_F(Books, ALostReplyLeavesTheRewardThereExactlyOnce) {
    const int id = start(customer().readyBook(111, 53).readyBook(112, 53)).id;
    const int before = coins();
    local.faults.lostReplies = {"exchange"};
    tap("slot-111");
    advance(1s);
    // The server has already paid out, but the client never heard of it. This amount is what a
    // fresh load must show, neither lost nor doubled.
    const int granted = local.playerOf(id).getResource(R3_CURRENCY_SOFT);
    ASSERT_GT(granted, before);

    local.faults.lostReplies = {};
    // Dropping the connection makes the client offer to load again, and that load brings the paid
    // coins and the emptied slot.
    local.dropConnections();
    tap("accept");
    waitUntilLoaded();
    waitFor("slot-111 > " + loc("empty_label"));
    EXPECT_EQ(coins(), granted);

    tap("slot-112");
    tapThroughReveal();
    expectServerAgrees();
}

} // namespace
} // namespace tests
