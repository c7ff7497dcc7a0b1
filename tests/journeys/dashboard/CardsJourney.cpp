/*
 * Drives the cards page by touch: editing the deck, opening details, upgrading, scrolling the
 * collection and following the deck tutorial. Each test builds an account with chosen cards and
 * money, opens the page through its dashboard tab and then taps elements by name. Results are read
 * from the client's player, from what is on screen and from the requests that reached the local
 * server; several tests also compare both ends or log in anew. The short waits between steps let
 * animations finish, since a tap in mid-movement may mean something else.
 */
#include "client/controls/items/cards/CardItemRenderer.h"
#include "client/managers/SoundManager.h"
#include "client/models/AppModel.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/Journey.h"
#include "journeys/fixture/Finder.h"
#include "platform/runtime/Window.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace core::PrefsTypes;
using testing::HasSubstr;
using testing::Not;

class Cards : public Journey {
protected:
    // Waits for the first deck slot and then for the page to settle, so that positions read
    // afterwards hold still.
    void openPage(const AccountBuilder& builder) {
        start(builder);
        tap("dash-tab-1");
        reach("deck-0");
        advance(0.5s);
    }

    void openDetails(std::string_view card) {
        tap(card);
        tap("details");
        reach("upgrade");
        advance(0.5s);
    }

    // Leaves the card floating over the page, waiting for a slot. A tap or drag has to follow to
    // place it or put it back.
    void pickUp(std::string_view card) {
        tap(card);
        tap("use");
        advance(0.7s);
    }

    /// The badge of a slot, in the locale's digits.
    std::string shownLevel(std::string_view slot) {
        // The cast to a reference throws if the badge is no label, which fails the test at once.
        return dynamic_cast<Label&>(*find(fmt::format("{} > card-level", slot))).text();
    }

    int inSlot(int slot) { return player().getSelectedDeck().get(slot); }
    static double musicVolume() { return appModel().sounds->getSoundVolume("main-theme"); }
    Point middleOf(std::string_view target) { return waitFor(target)->boundsOnStage().center(); }

    // Deck and resources are copied before the restart, which loads the player anew from the
    // server. A change made only in the client would be lost there and show up as a difference.
    void expectKeptAfterNewLogin() {
        const core::IntIntMap deck = player().getSelectedDeck();
        const core::IntIntMap resources = player().resources;
        expectServerAgrees();
        restart();
        EXPECT_EQ(player().getSelectedDeck(), deck);
        for (const auto& [type, amount] : resources)
            EXPECT_EQ(player().getResource(type), amount) << "resource " << type;
    }
};

class CardsInEachLanguage : public Bilingual<Cards> {};
IN_BOTH_LANGUAGES(CardsInEachLanguage);

TEST_P(CardsInEachLanguage, ACardIsDraggedIntoTheDeck) {
    openPage(account().veteran().card(109, 3, 1).card(112, 7, 9).card(151, 3, 0));
    picture("cards-page");
    tap("card-112");
    reach("use");
    advance(0.2s);
    picture("card-select");
    // The slot's bounds at rest, taken before the drag as the measure for its growth.
    const Rect slot = waitFor("deck-5")->boundsOnStage();
    tap("use");

    drag(reach("floating-card"), middleOf("deck-5"), false);
    picture("deck-editing");
    // The slot under the finger grows from its top left corner (the wobble tilts it by a few units).
    const Rect marked = find("deck-5")->boundsOnStage();
    EXPECT_NEAR(marked.x, slot.x, 5);
    EXPECT_NEAR(marked.y, slot.y, 5);
    // A slot 200 wide has to become 220, give or take 10.
    EXPECT_NEAR(marked.width, 1.1 * slot.width, 10);
    touch(TouchPhase::Ended, middleOf("deck-5"));
    EXPECT_EQ(inSlot(5), 112);
    // The card that gave up its slot returns to the collection, and the one put into the deck
    // leaves it.
    reach("card-106");
    EXPECT_FALSE(shows("card-112"));
    expectKeptAfterNewLogin();
}

TEST_P(CardsInEachLanguage, AnUpgradeIsPaidWithGemsAfterAQuestion) {
    openPage(account().veteran().card(104, 4, 25).coins(50).gems(50));
    openDetails("deck-1");
    // A card that is in the deck already cannot be put there again.
    EXPECT_FALSE(shows("use"));
    picture("card-details-short");
    tap("upgrade");
    tap("decline");
    EXPECT_EQ(player().cards.at(104).level, 4);

    // Declining closed the details, so they are opened a second time.
    openDetails("deck-1");
    tap("upgrade");
    reach("accept");
    advance(0.5s);
    picture("upgrade-with-gems");
    tap("accept");
    tap("dismiss-upgrade");
    reach("deck-1");
    // All 50 coins are spent first and 5 gems cover the rest: 50 - 5 = 45.
    EXPECT_EQ(player().get_hards(), 45);
    EXPECT_EQ(player().get_softs(), 0);
    expectKeptAfterNewLogin();
    EXPECT_EQ(player().cards.at(104).level, 5);
}

TEST_P(CardsInEachLanguage, AnUpgradeShowsWhatItGains) {
    openPage(account().veteran().card(115, 2, 4).coins(500));
    openDetails("card-115");
    EXPECT_TRUE(shows("feature-3"));
    picture("card-details");
    tap("upgrade");
    advance(0.05s);
    EXPECT_FALSE(navigator().activeScreen()->isVisible()) << "the backdrop is opaque at once";
    advance(1s);
    // A tap in the middle of the show must not close it; it is dismissed by name further down.
    tapAt({540, 960});
    advance(1.3s);
    picture("card-upgrade");
    EXPECT_FALSE(shows("feature-3"));
    // A tenth of 42 is 4.2, shown as 4 in the locale's digits.
    EXPECT_THAT(text(), HasSubstr("+ " + StrUtils::getNumber(4))) << "a tenth of the first level's damage of 42";
    EXPECT_EQ(musicVolume(), 0.3);
    tap("dismiss-upgrade");
    reach("card-115");
    EXPECT_EQ(musicVolume(), 1) << "full volume, above the music's usual";
    // The coins sufficed, so no gems are confirmed in the request.
    EXPECT_EQ(local.requests("cardUpgrade").at(0), (ServerObject{{"type", 115}, {"confirmedHards", 0}}));
    expectServerAgrees();
}

TEST_P(CardsInEachLanguage, EveryCardHasItsDetails) {
    AccountBuilder collector = account().veteran();
    const std::vector types{109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 151, 152, 153, 154};
    for (const int type : types)
        collector.card(type, 7);
    openPage(collector);
    EXPECT_FALSE(shows(loc("unavailable_cards")));

    std::vector<std::string> tiles;
    // With the eight slots of the deck and the 15 cards of the collection, 23 tiles are opened.
    for (int slot = 0; slot < 8; ++slot)
        tiles.push_back(fmt::format("deck-{}", slot));
    for (const int type : types)
        tiles.push_back(fmt::format("card-{}", type));
    for (const std::string& tile : tiles) {
        scrollTo(tile, Point{540, 1500});
        openDetails(tile);
        if (tile == "card-153")
            picture("card-details-spell");
        // The longest description in English.
        if (shows(loc("card_title_101")))
            picture("card-details-long");
        // Closes the details, as the next tile can only be scrolled to on the page beneath.
        pressBack();
    }
}

TEST_F(Cards, ATapBesideTheSelectPopupClosesItAndOpensTheTappedCard) {
    openPage(account().veteran().card(109, 3).card(112, 3));
    tap("card-109");
    reach("details");
    advance(0.2s);
    tap("card-112");
    tap("details");
    waitFor(loc("card_title_112"));
    EXPECT_FALSE(shows(loc("card_title_109")));
}

TEST_F(Cards, ATappedSlotTakesTheCardOnceAndATapElsewhereChangesNothing) {
    openPage(account().veteran().card(109, 3));
    pickUp("card-109");
    // Neither this tap nor the drag to the top of the screen ends on a slot, so both put the card
    // back without a request.
    tapAt({540, 1650});
    waitUntilGone("floating-card");
    pickUp("card-109");
    drag(middleOf("floating-card"), {540, 160});
    waitUntilGone("floating-card");
    EXPECT_TRUE(local.requests("changeDeck").empty());

    pickUp("card-109");
    tapAt(middleOf("deck-2"));
    // Makes sure that the second tap comes while the card is still on its way to the first slot;
    // that tap must change nothing.
    ASSERT_TRUE(shows("floating-card"));
    tapAt(middleOf("deck-3"));
    advance(1s);
    EXPECT_EQ(inSlot(2), 109);
    EXPECT_EQ(inSlot(3), 101);
    EXPECT_EQ(shownLevel("deck-2"), StrUtils::getNumber(3));
    EXPECT_EQ(local.requests("changeDeck").size(), 1U);

    // The page must not stay locked after the edit, so the other tabs have to answer.
    tap("dash-tab-2");
    reach("battleButton");
}

TEST_F(Cards, AnUpgradeNeedsTheCardsAndSendsAPoorPlayerToTheShop) {
    openPage(account().veteran().card(104, 4, 25).coins(0).gems(1));
    // This card lacks copies, which is checked before the money; the one in the next slot has
    // enough of them but is too dear for one gem.
    openDetails("deck-0");
    tap("upgrade");
    waitFor("Collect more Big Bramble cards first!");
    tap("close");

    openDetails("deck-1");
    EXPECT_THAT(text(), Not(HasSubstr(" + ")));
    tap("upgrade");
    tap("accept");
    waitFor("Not enough Coins!");
    waitFor("page-0");
    // The client refuses both upgrades by itself, so the server is never asked.
    EXPECT_TRUE(local.requests("cardUpgrade").empty());
}

TEST_P(CardsInEachLanguage, TheDeckLeavesWithTheCollectionAndComesBackAtOnce) {
    openPage(account().veteran().card(109, core::Card::UNSEEN));
    drag({540, 1600}, {540, 300});
    advance(1s);
    EXPECT_FALSE(shows("deck-7"));
    picture("cards-collection");
    tap("card-118");
    advance(0.5s);
    EXPECT_FALSE(shows("details"));
    // A pull of 200 brings the deck back, though the page was scrolled by far more, and no wait
    // follows it.
    drag({540, 900}, {540, 1100});
    EXPECT_TRUE(shows("deck-7"));
}

TEST_F(Cards, EveryTileInViewIsDrawnAfterTheWindowHasGrown) {
    // The window starts small, so that the page is laid out for fewer rows than it must show
    // later.
    Window::fit(stage, 540, 960);
    openPage(account().veteran());
    Window::fit(stage, 540, 1200);
    advance(1s);
    // A box of the collection kept from before would leave the grown window's lowest row empty.
    for (const auto& [from, to] : {std::pair{Point{540, 1500}, Point{540, 1300}}, {{540, 1900}, {540, 1000}}}) {
        drag(from, to);
        advance(1s);
        const auto tiles = allOf<CardItemRenderer>(stage);
        ASSERT_FALSE(tiles.empty());
        for (const auto& tile : tiles) {
            // The page's scroller, around the tile's own list.
            const DisplayObject* scroller = tile->owner()->parent();
            // The search starts above the tile's own list, as that list could be taken for the
            // page's scroller.
            while (scroller && !dynamic_cast<const Scroller*>(scroller))
                scroller = scroller->parent();
            ASSERT_NE(scroller, nullptr);
            const Rect view = scroller->boundsOnStage();
            const Rect box = tile->boundsOnStage();
            // Only tiles wholly in view are judged; one cut off at an edge may be drawn or not.
            const bool inView = box.y >= view.y && box.bottom() <= view.bottom();
            EXPECT_TRUE(!inView || tile->isVisible())
                << tile->name() << " at " << box.y << " in " << view.y << ".." << view.bottom();
        }
    }
}

TEST_F(Cards, AnEditBegunWhileTheDeckIsAwayBringsTheDeckBack) {
    openPage(account().veteran().card(112, 7, 9));
    drag({540, 1700}, {540, 450});
    advance(1s);
    // The test means something only if the deck has really scrolled away.
    ASSERT_FALSE(shows("deck-5"));
    pickUp("card-112");
    drag(reach("floating-card"), middleOf("deck-5"));
    EXPECT_EQ(inSlot(5), 112);
}

TEST_F(Cards, AnUnseenCardIsRaisedToTheFirstLevelForNothing) {
    openPage(account().veteran().card(109, core::Card::UNSEEN, 2).coins(100));
    tap("card-109");
    // Opening the details of an unseen card starts the show directly, without an upgrade button to
    // tap.
    tap("details");
    tap("dismiss-upgrade");
    EXPECT_EQ(player().cards.at(109).level, 1);
    EXPECT_EQ(player().get_softs(), 100);
    expectServerAgrees();
}

TEST_P(CardsInEachLanguage, TheDeckTutorialEndsEvenIfTheShowIsCutShort) {
    openPage(account().wins(1).tutorStep(T_015_DECK_FOCUS).card(102, 1, 2));
    waitFor("deck-0 > hand");
    advance(1s);
    picture("deck-tutorial");
    tap("deck-0");
    waitFor("details > hand");
    tap("details");
    waitFor("upgrade > hand");
    EXPECT_EQ(player().getTutorStep(), T_017_CARD_OPENED);
    tap("upgrade");
    advance(0.3s);
    // Going back after 0.3 seconds cuts the show short, yet the tutorial's step and the slot's
    // badge must still move on.
    pressBack();
    advance(2.5s);
    EXPECT_EQ(player().getTutorStep(), T_018_CARD_UPGRADED);
    EXPECT_EQ(shownLevel("deck-0"), StrUtils::getNumber(2));
}

TEST_F(Cards, TheTutorialsIntroSurvivesAVisitToTheHomePage) {
    start(account().wins(1).tutorStep(T_015_DECK_FOCUS).card(102, 1, 2));
    tap("dash-tab-1");
    // Leaves the page while the intro is still running; on the second visit the tutorial must go
    // on to its next hand.
    advance(0.3s);
    tap("dash-tab-2");
    advance(5s);
    tap("dash-tab-1");
    advance(4s);
    tap("deck-0");
    waitFor("details > hand");
}

TEST_F(Cards, QuittingDuringTheTutorialsUpgradeDoesNotStrandThePlayer) {
    // The card is at level 2 while the stored step is still the one before the upgrade. Opening
    // the page has to advance the step, or the tutorial would wait for an upgrade already made.
    openPage(account().wins(1).tutorStep(T_017_CARD_OPENED).card(102, 2, 0));
    EXPECT_EQ(player().getTutorStep(), T_018_CARD_UPGRADED);
    tap("dash-tab-2");
    reach("battleButton");
}

} // namespace
} // namespace tests
