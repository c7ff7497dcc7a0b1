/*
 * Plays the shop's journeys: buying from its lines, being refused, watching videos for tickets,
 * and reaching a line from elsewhere. A test starts an account rich or poor enough for its case,
 * opens the shop, which first closes any bundle offer in the way, and taps tiles after scrolling
 * to them. The number of exchanges sent tells whether a tap reached the server, and the closing
 * comparison shows that both sides agree on the result.
 */
#include "client/controls/segments/ExchangeSegment.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/shop/ShopJourney.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/Scroller.h"

namespace tests {
namespace {

using testing::ElementsAre;

class Shop : public ShopJourney {
protected:
    static int tickets() { return player().getResource(R6_TICKET); }
};

using ShopLooks = Bilingual<Shop>;
IN_BOTH_LANGUAGES(ShopLooks);

TEST_P(ShopLooks, SomethingIsBoughtFromEveryLine) {
    // The account has to afford the whole walk: 2000 gems pay for the book, the emote and the
    // coins, while the 5 tickets every customer starts with are the base for the sums below.
    start(seasoned().gems(2000).coins(1000));
    waitFor("bundle-details");
    advance(1s);
    picture("bundle-details");
    openShop();
    picture("shop-bundles");
    expectWholeCountdown("line-30", "line-30 > " + loc("exchange_title_30"));
    // A discount reads the same way in both languages.
    EXPECT_TRUE(shows("item-21 > 100% OFF"));

    tapTile(32);
    waitUntilGone("item-32");
    advance(0.5s);
    // A sold out line collapses to no height instead of leaving the list, so it can still be found
    // here.
    EXPECT_EQ(find("line-30")->height(), 0);
    EXPECT_EQ(tickets(), 15);
    tapTile(22);
    waitFor("item-22 > " + loc("achieved_label"));
    advance(3s);
    picture("shop-specials");
    expectWholeCountdown("line-20", "line-20 > " + loc("exchange_title_20"));

    tapTile(121);
    advance(1.5s);
    picture("book-details-magic");
    tap("book-details > accept");
    tapThroughReveal();

    tapTile(82);
    advance(1s);
    picture("emote-details");
    tap("emote-details > accept");
    waitFor("item-82 > " + loc("achieved_label"));

    // Ten more tickets, from 15 to 25.
    tapTile(72);
    tap("accept");
    advance(3s);
    picture("shop-emotes-tickets");
    EXPECT_EQ(tickets(), 25);

    // Taken just before the last two purchases: tile 5 adds 1000 gems and tile 12 costs 100.
    const int before = gems();
    tapTile(5);
    tapTile(12);
    tap("accept");
    EXPECT_EQ(gems(), before + 1000 - 100);
    advance(3s);
    tap("line-10 > info");
    waitFor(loc("tooltip_exchange_10"));
    advance(1s);
    picture("shop-gems-coins");
    // One for each tile bought: 32, 22, 121, 82, 72, 5 and 12. The info button sends nothing.
    EXPECT_EQ(exchangesSent(), 7);
    expectServerAgrees();
}

TEST_P(ShopLooks, TheOfferOnTheHomePageOpensItsBookWithAllElse) {
    start(seasoned().gems(0));
    reach("bundle-details > accept");
    // The offer stays open on the back button, which is why its accept button can still be tapped
    // on the next line.
    pressBack();
    tap("bundle-details > accept");
    tapThroughReveal();
    EXPECT_EQ(gems(), 100);
    expectServerAgrees();

    // Bought, it shows only its price, and is sold again.
    tap("dash-tab-0");
    advance(1s);
    picture("shop-bundle-bought");
    // The second purchase goes straight from the tile and adds another 100 gems. Unlike a special,
    // the bundle stays enabled after it is bought.
    tap("item-31");
    advance(1s);
    EXPECT_EQ(exchangesSent(), 2);
    EXPECT_EQ(gems(), 200);
    EXPECT_TRUE(item(31).enabled);
    expectServerAgrees();
}

TEST_F(Shop, WorksAfterABattle) {
    start(customer());
    openShop();
    // Kept from before the battle to compare with the panel found afterwards, as leaving a battle
    // builds a new home page.
    const auto specials = find("line-20");
    tap("dash-tab-2");
    tap("battleButton");
    waitForHand();
    topple(1);
    leaveBattle();
    waitFor("won-book");
    tap("dash-tab-0");
    waitUntilGone("won-book");
    // The new home page's shop has panels of its own, which send their taps to its own list.
    EXPECT_TRUE(specials->isDisposed());
    EXPECT_NE(find("line-20"), specials);
    tap("item-21");
    waitFor("item-21 > " + loc("achieved_label"));
    expectServerAgrees();
}

TEST_P(ShopLooks, IsClosedInTheFirstLeague) {
    start(customer().points(0));
    tap("dash-tab-0");
    advance(2s);
    picture("shop-closed");
    // With no points the shop tells which league opens it, the second, and builds none of its
    // lines.
    EXPECT_THAT(text(), testing::HasSubstr(loc("arena_text") + " " + loc("num_2")));
    EXPECT_FALSE(shows("line-0"));
}

TEST_F(Shop, WhatIsSoldOnceIsNotChargedAgain) {
    start(customer().gems(100));
    openShop();
    tapTile(21);
    waitFor("item-21 > " + loc("achieved_label"));
    // A bought special is done with: its tile takes no more taps.
    tapTile(21);
    EXPECT_FALSE(item(21).enabled);
    tapTile(81);
    tap("emote-details > accept");
    waitFor("item-81 > " + loc("achieved_label"));
    // A bought emote shows its details again, without a price to pay once more.
    tapTile(81);
    waitFor("emote-details");
    advance(1s);
    EXPECT_FALSE(shows("emote-details > accept"));
    pressBack();
    EXPECT_EQ(exchangesSent(), 2);
    // The two purchases cost 10 gems together; a repeated charge for either would show here.
    EXPECT_EQ(gems(), 90);
    EXPECT_TRUE(item(81).enabled);
    expectServerAgrees();
}

TEST_F(Shop, ATileWorksAgainAfterEveryRefusal) {
    start(customer().gems(0));
    openShop();
    // Each tap on tile 11 ends differently: refused for lack of gems, declined in the question,
    // then accepted. The tile must come back to life after the first two.
    tapTile(11);
    waitFor(lacking(R4_CURRENCY_HARD));
    tapTile(1);
    tapTile(11);
    tap("decline");
    tapTile(11);
    tap("accept");
    expectServerAgrees();

    const auto& events = device.standIns.analytics.resourceEvents;
    // Only completed trades are recorded, in order: 40 gems gained, then 25 spent on coins. The
    // refusal and the declined question leave no event.
    EXPECT_THAT(events, ElementsAre(Analytics::ResourceEvent{Analytics::Flow::Source, "Gems", 40, "Gems", "GemsI"},
                                    Analytics::ResourceEvent{Analytics::Flow::Sink, "Gems", 25, "Coins", "CoinsI"}));
}

TEST_F(Shop, ASecondTapWaitsForTheFirstOnesReply) {
    start(customer().gems(0));
    openShop();
    local.faults.lateReplies["exchange"] = 2s;
    // The second tap on tile 1 comes while its first request is unanswered and is ignored;
    // otherwise the gems would be 165 and not 125. Tile 2 is not held up by it.
    for (const int type : {1, 1, 2})
        tapTile(type);
    EXPECT_EQ(gems(), 40 + 85);
    advance(3s);
    // Once the replies are in, both items can be bought again.
    EXPECT_TRUE(item(1).enabled && item(2).enabled);
    expectServerAgrees();
}

TEST_F(Shop, APlusButtonLeadsToItsLine) {
    start(seasoned());
    tap("bundle-details > close");
    // Pairs a resource with the first tile of the line that sells it: coins with 11, gems with 1
    // and tickets with 71.
    for (const auto& [resource, tile] : {std::pair{3, 11}, {4, 1}, {6, 71}}) {
        tap(fmt::format("indicator-{} > increase", resource));
        reach(fmt::format("item-{}", tile));
        // The category asked for is used up once the list has scrolled to it. Left in place, it
        // would pull a later visit to the same line.
        EXPECT_EQ(*ExchangeSegment::SELECTED_CATEGORY, ExchangeSegment::LINE_TOP);
        tap("dash-tab-2");
        advance(1s);
    }
}

TEST_F(Shop, ARowThatComesBackIntoViewShowsThePanelBuiltForIt) {
    start(seasoned());
    tap("bundle-details > close");
    openShop();
    const auto specials = find("line-20");
    ASSERT_TRUE(specials);
    // Scrolls far enough that the top row gives up its renderer, which the check below confirms.
    // Without that, finding the same panel again would prove nothing.
    scrollTo("item-11");
    const auto& list = static_cast<const platform::List&>(*find("shop-list"));
    EXPECT_FALSE(list.rendererAt(0)) << "the top row is free for others once out of view";
    scrollTo("item-21");
    EXPECT_EQ(find("line-20"), specials);
}

TEST_F(Shop, ACountdownStopsWhenItsOfferEnds) {
    start(customer());
    // Set before the shop opens, so that the line's countdown is built with 5 seconds left. After
    // 10 it must rest at zero and not run below it.
    item(21).expiredAt = now() + 5;
    openShop();
    advance(10s);
    waitFor("line-20 > 00 : 00");
}

TEST_F(Shop, OffersWithoutTheirFirstItemShowNoCountdown) {
    start(customer());
    // A line takes its countdown from its first item, 21 or 81. Without that item the line still
    // shows its other tiles and its info button.
    for (const int type : {core::ExchangeType::C21_SPECIAL, core::ExchangeType::C81_EMOTE})
        exchanger().items.remove(type);
    openShop();
    for (const int category : {20, 80}) {
        scrollTo(fmt::format("item-{}", category + 3));
        EXPECT_TRUE(shows(fmt::format("line-{} > info", category)));
        EXPECT_FALSE(shows(fmt::format("line-{} > countdown", category)));
    }
}

TEST_P(ShopLooks, AWatchedVideoEarnsTicketsAndAnAbandonedOneDoesNot) {
    start(customer());
    openShop();
    tapTile(71);
    advance(1s);
    picture("ad-confirm");
    tap("ad-confirm > close");

    // A reward of 0 stands for a video left early: the confirmation was accepted, yet no exchange
    // may follow.
    device.standIns.locationAds.reward = 0;
    tapTile(71);
    tap("ad-confirm > accept");
    advance(1s);
    EXPECT_EQ(exchangesSent(), 0);

    device.standIns.locationAds.reward = 1;
    tapTile(71);
    tap("ad-confirm > accept");
    advance(1s);
    // The 5 tickets of a customer and 2 for the video.
    EXPECT_EQ(tickets(), 7);
    expectServerAgrees();
}

TEST_F(Shop, TellsWhyThereIsNoVideo) {
    device.standIns.locationAds.fails = true;
    start(customer());
    openShop();
    tapTile(71);
    waitFor(loc("popup_ad_not_available"));
    // The setting is stored as text, so it is switched off with "false". From then on the reason
    // shown is the setting and not the failing video.
    player().prefs.set(core::PrefsTypes::SETTINGS_5_ADS, "false");
    advance(1s);
    tapTile(71);
    waitFor(loc("popup_ad_disabled"));
}

} // namespace
} // namespace tests
