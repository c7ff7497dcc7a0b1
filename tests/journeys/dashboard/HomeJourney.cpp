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

AccountBuilder withStars(int stars, int restingFor = 0) {
    return account().veteran().with([=](server::Server& server, server::Account& account) {
        const int expiredAt = server.now() + restingFor;
        account.game().exchanger->items.set(C104_STARS,
                                            std::make_shared<core::ExchangeItem>(C104_STARS, stars, expiredAt));
    });
}

TEST_P(HomeInBoth, AResizedPageIsLaidOutLikeOneThatWasBuiltForTheWindow) {
    const auto boxes = [this] {
        std::vector<Rect> found;
        for (const char* part : {"slot-111", "eventsButton", "battleButton", "questsButton", "rankButton"}) {
            reach(part);
            found.push_back(find(part)->boundsOnStage());
        }
        return found;
    };
    start();
    reach("slot-111");
    stage.setViewSize(540, 720);
    const std::vector<Rect> resized = boxes();
    picture("home-resized");
    restart();
    EXPECT_EQ(resized, boxes());
}

TEST_P(HomeInBoth, AChallengeIsPickedAndKept) {
    start(withStars(7).waitingBook(111, 51).openingBook(112, 52).readyBook(113, 53));
    advance(2s);
    picture("home");
    tap("eventsButton");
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
    advance(2s);
    picture("home-paid-challenge");

    restart();
    waitFor("eventsButton > " + loc("challenge_title_1"));
}

TEST_F(Home, AStoredChallengeThatIsNotThereCountsAsTheFirst) {
    start(account().veteran().pref(CHALLENGE_INDEX, "9"));
    waitFor("eventsButton > Headquarters");
    tap("battleButton");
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

    tap("challenge-0");
    EXPECT_EQ(navigator().activeScreenId(), CHALLENGES_SCREEN);
    tap("challenge-1");
    expectTheHandTouches("battleButton");
    picture("home-battle-hand");
    EXPECT_EQ(local.playerOf(player().id).getTutorStep(), T_211_CHALLENGES_SELECTED + 1);
}

TEST_P(HomeInBoth, TheStarChestRestsAndThenCountsAgain) {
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
