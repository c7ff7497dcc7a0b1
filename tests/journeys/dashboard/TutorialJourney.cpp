/*
 * Plays the tutorial as a new player does, from the first battle to the trophy road, by going
 * where the pointing hand leads. The helpers each cover one stretch and rely on the state that the
 * one before has left, so their order is fixed. A second test breaks off at several points, and
 * expects the hand to take up the same thread after each restart.
 */
#include "client/controls/screens/ScreenIds.h"
#include "client/models/AppModel.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/BattleJourney.h"
#include "journeys/dashboard/Pointing.h"

namespace tests {
namespace {

using namespace core::PrefsTypes;

class Tutorial : public Bilingual<Pointing<BattleJourney>> {
protected:
    /// Waits until the hand comes down on the target, and taps it.
    void follow(const std::string& target, double lower = 0) {
        // The hand is looked for as a child of its target. Its position is checked before the tap,
        // since the tap moves the tutorial on.
        waitFor(target + " > hand", 20s);
        reach(target);
        expectTheHandTouches(target, lower);
        takePicture();
        tap(target);
    }
    // Numbers count up over the whole test, from tutorial-01. A picture added in the middle
    // renames all later ones.
    void takePicture() { picture(fmt::format("tutorial-{:02}", ++pictures_)); }

    void winBattle() {
        const int wins = player().get_battleswins();
        waitForHand();
        takePicture();
        fight();
        reach("ok");
        advance(1.5s);
        takePicture();
        leaveBattle();
        // An ASSERT in a helper leaves only the helper; the test itself goes on.
        ASSERT_EQ(player().get_battleswins(), wins + 1);
    }
    void openFirstBook() {
        follow("slot-111");
        follow("book-details > accept");
        // The same button is pointed at twice: the first tap starts the opening, the second goes
        // on to the reveal.
        follow("book-details > accept");
        tapThroughReveal();
        EXPECT_TRUE(player().inDeckTutorial());
    }
    void upgradeFirstCard() {
        follow("dash-tab-1");
        follow("deck-0", 100);
        follow("details");
        follow("upgrade");
        reach("dismiss-upgrade");
        takePicture();
        tap("dismiss-upgrade");
        EXPECT_EQ(player().cards.at(core::CardTypes::INITIAL).level, 2);
        follow("dash-tab-2");
    }

private:
    int pictures_ = 0;
};
IN_BOTH_LANGUAGES(Tutorial);

TEST_P(Tutorial, LeadsFromTheFirstBattleToTheTrophyRoad) {
    // No account is prepared, so the app must sign a new player up and go straight into a battle.
    launch();
    waitUntilLoaded();
    ASSERT_EQ(navigator().activeScreenId(), BATTLE_SCREEN);
    winBattle();
    openFirstBook();
    upgradeFirstCard();
    follow("battleButton");
    winBattle();

    advance(4s);
    // Two of the three wins asked for; the third battle below brings up the choice of a name.
    EXPECT_TRUE(shows("indicator-60 > " + StrUtils::getNumber("2/3")));
    takePicture();
    tap("battleButton");
    winBattle();

    type("name-input", "Acorn");
    takePicture();
    tap("accept");
    waitFor(loc("tutor_end"));
    advance(1s);
    takePicture();
    tap("accept");
    EXPECT_EQ(navigator().activeScreenId(), LEAGUES_SCREEN);
    EXPECT_EQ(player().get_arena(), 1);
    tap("back");
    waitFor("profile > Acorn");
    advance(3s);
    takePicture();
    expectServerAgrees();

    restart();
    waitFor("profile > Acorn");
    reach("battleButton");
    EXPECT_EQ(player().getTutorStep(), T_75_TROPHY_ROAD);
}

using InterruptedTutorial = BattleJourney;

TEST_F(InterruptedTutorial, GoesOnAfterADefeatAndAfterEachRestart) {
    start(account());
    waitForHand();
    topple(0);
    tap("ok");
    // The lost battle is still the latest one at first, so a battle that is not over yet shows
    // that the next try has begun.
    waitUntil("another try", [&] { return latestBattle() && !isOver(); });
    waitForHand();
    topple(1);

    restart();
    waitFor("slot-111 > hand");
    tap("slot-111");
    tap("book-details > accept");

    // The opening was started before this restart. The slot now leads to "open-book" instead of
    // the details.
    restart();
    waitFor("slot-111 > hand");
    tap("slot-111");
    waitFor("open-book");

    restart();
    waitFor("dash-tab-1 > hand");
    tap("dash-tab-1");
    waitFor("deck-0 > hand");
    expectServerAgrees();
}

} // namespace
} // namespace tests
