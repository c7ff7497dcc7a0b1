/*
 * Follows the home page through a resize, the choice of a challenge, the star chest and the offers
 * made on arrival. HomeInBoth runs its tests in both languages and can check where the tutorial's
 * hand points, while Home runs a plain journey. Accounts are prepared on the local server before
 * the client acts on them, and the tests then compare the stage with the expected texts, the
 * requests sent or the server's record.
 */
#include "client/controls/screens/ScreenIds.h"
#include "core/constants/ExchangeType.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/Journey.h"
#include "journeys/dashboard/Pointing.h"

namespace tests {
namespace {

using namespace core::PrefsTypes;
using core::ExchangeType::C104_STARS;
using testing::HasSubstr;

using Home = Journey;
using HomeInBoth = Bilingual<Pointing<Journey>>;
IN_BOTH_LANGUAGES(HomeInBoth);

// The chest holds the given stars and rests until restingFor past the server's present time, so 0
// leaves no rest. The lambda copies both numbers, as it may run after this function has returned.
AccountBuilder withStars(int stars, int restingFor = 0) {
    return account().veteran().with([=](server::Server& server, server::Account& account) {
        const int expiredAt = server.now() + restingFor;
        account.game().exchanger->items.set(C104_STARS,
                                            std::make_shared<core::ExchangeItem>(C104_STARS, stars, expiredAt));
    });
}

TEST_P(HomeInBoth, AResizedPageKeepsTheHeightOfItsBooksLineAndLaysOutTheRestForTheWindow) {
    // The parts are measured in a fixed order, so that two results can be compared box by box.
    const auto boxes = [this] {
        std::vector<Rect> found;
        for (const char* part : {"eventsButton", "battleButton", "questsButton", "rankButton"}) {
            reach(part);
            found.push_back(find(part)->boundsOnStage());
        }
        return found;
    };
    const auto slotHeight = [this] {
        reach("slot-111");
        return find("slot-111")->boundsOnStage().height;
    };
    start();
    const double first = slotHeight();
    stage.setViewSize(540, 720);
    const std::vector<Rect> resized = boxes();
    // The books line keeps the height from the first layout until the restart builds it for the
    // smaller window. The four other parts must come out the same either way.
    EXPECT_EQ(slotHeight(), first);
    picture("home-resized");
    restart();
    EXPECT_EQ(resized, boxes());
    EXPECT_LT(slotHeight(), first) << "a line made for the smaller window";
}

TEST_P(HomeInBoth, AChallengeIsPickedAndKept) {
    // How far the battle button's label stands above the button's middle.
    const auto labelRise = [this] {
        const Ref<DisplayObject> button = waitFor("battleButton");
        const Rect label = waitFor("battleButton > " + loc("button_battle"))->boundsOnStage();
        // Stage y grows downwards, so a label centred at 1450 on a button with its middle at 1500
        // gives 50.
        return button->localToGlobal({0, button->height() / 2}).y - label.center().y;
    };
    // The widest name that a player may choose.
    start(withStars(7).name("WWWWWWWWWWWW").waitingBook(111, 51).openingBook(112, 52).readyBook(113, 53));
    advance(2s);
    EXPECT_NEAR(labelRise(), 0, 2) << "a battle that costs nothing";
    picture("home");
    tap("eventsButton");
    // This challenge is still locked, so the tap is answered with the number that unlocks it and
    // the list stays open.
    tap("challenge-2");
    advance(0.5s);
    EXPECT_THAT(text(), HasSubstr(StrUtils::getNumber(core::Challenge::getUnlockAt(game(), 2))));
    picture("challenges");

    tap("challenge-1 > info");
    waitFor(loc("challenge_info_1"));
    advance(0.5s);
    picture("challenge-info");
    tapAt({20, 20});
    tap("challenge-1");
    waitFor("eventsButton > " + loc("challenge_title_1"));
    EXPECT_TRUE(shows("battleButton > " + StrUtils::getNumber(1)));
    EXPECT_GT(labelRise(), 40) << "the cost needs the room below the label";
    advance(2s);
    picture("home-paid-challenge");

    restart();
    waitFor("eventsButton > " + loc("challenge_title_1"));
}

TEST_F(Home, AStoredChallengeThatIsNotThereCountsAsTheFirst) {
    start(account().veteran().pref(CHALLENGE_INDEX, "9"));
    waitFor("eventsButton > Headquarters");
    tap("battleButton");
    // The list is indexed only once a request has arrived; the stored 9 must reach the server as
    // 0.
    waitUntil("the request", [&] { return !local.requests(SFSCommands::BATTLE_START).empty(); });
    EXPECT_EQ(local.requests(SFSCommands::BATTLE_START)[0].getInt("index"), 0);
}

TEST_P(HomeInBoth, TheHandLeadsToANewChallengeAndThenToTheBattleButton) {
    start(account().veteran().tutorStep(T_210_CHALLENGES_FOCUS));
    waitFor(loc("tutor_challenge_210"));
    tap("accept");
    expectTheHandTouches("eventsButton");
    picture("home-new-challenge");
    tap("eventsButton");
    advance(1s);
    expectTheHandTouches("challenge-1");
    picture("challenges-hand");

    // The hand points at challenge-1, so another pick is held back and the list stays open.
    tap("challenge-0");
    EXPECT_EQ(navigator().activeScreenId(), CHALLENGES_SCREEN);
    waitFor("!!!");
    tap("challenge-1");
    expectTheHandTouches("battleButton");
    picture("home-battle-hand");
    // Reading the server's player shows that the progress was sent, not just kept by the client.
    EXPECT_EQ(local.playerOf(player().id).getTutorStep(), T_211_CHALLENGES_SELECTED + 1);
}

TEST_P(HomeInBoth, TheStarChestRestsAndThenCountsAgain) {
    // The rest is short enough to run out while the test waits, so the count must come back
    // without a tap or a restart.
    start(withStars(0, 8));
    waitFor("starsButton > " + loc("nextin_label"));
    picture("home-chest-resting");
    waitFor("starsButton > indicator-17");
    EXPECT_FALSE(shows(loc("nextin_label")));
}

TEST_P(HomeInBoth, AFullStarChestOpensAndThenRests) {
    start(withStars(10));
    waitFor("starsButton > " + loc("open_label"));
    picture("home-chest-ready");
    tap("starsButton");
    tapThroughReveal();
    waitFor("starsButton > " + loc("nextin_label"));
    expectServerAgrees();
}

TEST_P(HomeInBoth, EachOfferIsMadeOnceInARun) {
    device.standIns.gameServices.player.id = "g-1";
    start(account().veteran().wins(7).points(150));
    tap("bundle-details > close");
    // Leaves the home page through the quests and returns, which gives the next offer its turn.
    // The first return brings the sign-in line, and the second must not repeat it.
    const auto comeBack = [&] {
        tap("questsButton");
        tap("back");
        advance(2s);
    };
    comeBack();
    EXPECT_TRUE(navigator().popups().empty());
    EXPECT_TRUE(shows(loc("socials_signin_warn")));
    picture("home-sign-in");

    comeBack();
    EXPECT_FALSE(shows(loc("socials_signin_warn")));
    tap("googleButton");
    waitUntilGone("googleButton");
}

} // namespace
} // namespace tests
