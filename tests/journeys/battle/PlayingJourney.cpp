/*
 * Plays battles through the screen against a local server, from the first tap to the rewards, and
 * checks what the player sees, what is sent and what is paid. Most tests start an account, enter a
 * battle and wait for the hand before they act by touch, as a joined rival, or by pushing the
 * server's messages. The order of joining decides the sides: whoever asks for the battle first
 * gets side 0. Scores in server messages go by side, while the client's allise and axis mean the
 * player's own and the other side.
 */
#include "client/controls/screens/BattleScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/managers/TimeManager.h"
#include "client/models/AppModel.h"
#include "client/views/BattleFieldView.h"
#include "core/battle/units/Card.h"
#include "core/constants/ExchangeType.h"
#include "core/constants/PrefsTypes.h"
#include "core/exchanges/Exchanger.h"
#include "journeys/BattleJourney.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using testing::HasSubstr;

using PicturedBattle = Bilingual<BattleJourney>;
IN_BOTH_LANGUAGES(PicturedBattle);

TEST_P(PicturedBattle, FromThePosterToTheRewards) {
    start();
    tap("battleButton");
    advance(2s);
    picture("battle-waiting");
    waitFor("battle-start");
    advance(1500ms);
    picture("battle-start");
    waitForHand();

    // The field already holds units before any card is played, so the drop is judged by the growth
    // of this count.
    const int units = static_cast<int>(field().units.size());
    const Point drop = appModel().battleFieldView->fieldToStage({200, 800});
    // The last argument keeps the finger down, so that the picture shows the card in mid-drag; the
    // touch below then releases it at the same point.
    drag(reach("hand-0"), drop, false);
    picture("battle-drag");
    touch(TouchPhase::Ended, drop);
    advance(100ms);
    EXPECT_GT(field().units.size(), units);

    for (const int slot : {1, 2, 3})
        playCard(slot, {200, 700});
    advance(3s);
    picture("battle-fight");

    // The back button must not end a running battle, which the flag on the next line proves.
    pressBack();
    EXPECT_TRUE(*BattleScreen::IN_BATTLE);
    const int coins = player().get_softs();
    topple(1);
    EXPECT_FALSE(*BattleScreen::IN_BATTLE);
    advance(5s);
    picture("battle-end");
    leaveBattle();
    EXPECT_GT(player().get_softs(), coins);
    // Exactly one request: the earlier press of the back button must not have sent one too.
    EXPECT_EQ(local.requests(SFSCommands::BATTLE_LEAVE).size(), 1);
}

TEST_P(PicturedBattle, ANewPlayerWhoFollowsTheHintsWinsTheTutorial) {
    start(account());
    for (int wins = 0; wins < appModel().maxTutorBattles; ++wins) {
        // The first battle starts by itself; the dashboard's lessons between the others have journeys of their own.
        if (wins > 0)
            navigator().runBattle(0);
        waitFor(loc(fmt::format("tutor_0_{}_start", wins)), 20s);
        EXPECT_FALSE(shows("battle-start"));
        waitForHand();
        EXPECT_THAT(text(), HasSubstr(loc("trainer_label")));
        advance(1500ms);
        picture(fmt::format("battle-tutorial-{}", wins));
        fight();
        ASSERT_EQ(player().get_battleswins(), wins + 1);
        // Each tutorial battle has its own block of 20 steps, so the third one, with wins at 2,
        // ends 40 steps after the first.
        EXPECT_EQ(player().getTutorStep(), wins * 20 + core::PrefsTypes::T_007_WIN);
        leaveBattle();
    }
    EXPECT_GT(player().get_arena(), 0);
}

TEST_P(PicturedBattle, AFirstBattleWonBeforeTheNextDragTakesTheHintAlong) {
    start(account());
    waitForHand();
    waitUntil("the first hint", [&] { return !hintedSwipe().empty(); });
    const std::vector<Point> first = hintedSwipe();
    drag(first.front(), first.back());
    waitUntil("the next hint", [&] { return !hintedSwipe().empty(); });
    advance(1s);
    // The swipe is remembered now because the end of the battle takes the hint away, and the drag
    // below still needs its two ends.
    const std::vector<Point> next = hintedSwipe();

    topple(1 - field().side);
    EXPECT_THAT(hintedSwipe(), testing::IsEmpty());
    // A card played in the moment before the overlay brings no hint of its own.
    const std::size_t summons = local.requests(SFSCommands::BATTLE_SUMMON).size();
    drag(next.front(), next.back());
    // Proves that the late card was really played; otherwise the missing hint would say nothing.
    EXPECT_EQ(local.requests(SFSCommands::BATTLE_SUMMON).size(), summons + 1);
    advance(500ms);
    EXPECT_THAT(hintedSwipe(), testing::IsEmpty());
    advance(3500ms);
    picture("battle-end-tutorial");
    EXPECT_TRUE(shows("ok"));
    EXPECT_THAT(hintedSwipe(), testing::IsEmpty());
    leaveBattle();
}

/// By mode and locale.
class BattleMode : public BattleJourney, public testing::WithParamInterface<std::tuple<int, const char*>> {
protected:
    // The locale is set in the constructor, before a test's body starts the client.
    BattleMode() { useLocale(std::get<1>(GetParam())); }
    static int mode() { return std::get<0>(GetParam()); }
};
// Pairs each scripted mode with both locales; mode 0 in English is named 0_en_US.
INSTANTIATE_TEST_SUITE_P(
    , BattleMode, testing::Combine(testing::Range(0, core::Challenge::NUM_SCRIPTED), testing::Values("en_US", "fa_IR")),
    [](const auto& run) { return fmt::format("{}_{}", std::get<0>(run.param), std::get<1>(run.param)); });

TEST_P(BattleMode, IsPlayedToItsEnd) {
    // The stored challenge index decides which mode the battle button opens, as the check of the
    // field's mode confirms.
    start(account()
              .veteran()
              .resource(R7_MAX_POINT, 1000)
              .tickets(50)
              .pref(core::PrefsTypes::CHALLENGE_INDEX, std::to_string(mode())));
    tap("battleButton");
    waitForHand();
    EXPECT_EQ(field().field->mode, mode());
    playCard(0, {700, 900});
    playCard(1, {700, 900});
    advance(4s);
    picture(fmt::format("battle-mode-{}", mode()));
    fight();
    leaveBattle();
    advance(5s);
    EXPECT_EQ(player().get_battlesCount(), 7);
    expectServerAgrees();
}

TEST_P(PicturedBattle, TheSecondPlayerSeesTheFieldTurned) {
    start();
    TestPlayer& rival = join();
    // The rival asks before the player taps, which makes the player side 1 and turns the field.
    rival.ask(SFSCommands::BATTLE_START, {{"index", 0}, {"friendlyMode", 0}});
    tap("battleButton");
    waitForHand();
    ASSERT_EQ(field().side, 1);
    EXPECT_EQ(latestBattle()->axis.id, rival.id);

    playCard(0, {100, 1000});
    // The server gets the point turned by half: x 100 becomes 900 - 100 = 800, and y 1000 becomes
    // 1200 - 1000 = 200.
    const ServerObject summon = local.requests(SFSCommands::BATTLE_SUMMON).at(0);
    EXPECT_DOUBLE_EQ(summon.getDouble("x"), 800);
    EXPECT_DOUBLE_EQ(summon.getDouble("y"), 200);
    // A rival's request bypasses the screen, so its point is in the server's coordinates already.
    // Its x of 700 is 200 as seen from side 1, left of the middle at 450.
    rival.sendRequest(SFSCommands::BATTLE_SUMMON, {{"t", 102}, {"x", 700.0}, {"y", 800.0}});
    advance(8s);
    picture("battle-side-1");

    // Both bears walk down the player's left lane, and whoever stands lower is drawn later.
    const auto& bodies = appModel().battleFieldView->unitsContainer->children();
    EXPECT_EQ(bodies.size(), 8);
    EXPECT_TRUE(std::ranges::is_sorted(bodies, {}, &DisplayObject::y));
    EXPECT_LT(field().units.get(6)->getSideX(), 450);
    EXPECT_LT(field().units.get(7)->getSideX(), 450);

    // Side 0 is the rival's here, so its fall is the player's win.
    topple(0);
    leaveBattle();
    EXPECT_EQ(player().get_battleswins(), 7);
    advance(5s);
    expectServerAgrees();
}

TEST_P(PicturedBattle, ATieGoesIntoExtraTimeWhereTheFirstStarWins) {
    start();
    tap("battleButton");
    advance(1s);
    join().ask(SFSCommands::BATTLE_START, {{"index", 0}, {"friendlyMode", 0}});
    waitForHand();
    // Nobody plays a card, so the score stays level until the regular time runs out after about
    // 180 seconds.
    waitFor(loc("battle_extratime"), 185s);
    advance(1s);
    picture("battle-extra-time");
    EXPECT_THAT(device.playedSounds, testing::IsSupersetOf({"battle-0", "battle-120", "battle-180"}));

    playCard(0, {200, 700});
    fight();
    EXPECT_EQ(latestBattle()->allise.score, 1);
    // The fight has to end before 240 seconds, by the star and not by waiting.
    EXPECT_LT(field().getDuration(), 240);
    leaveBattle();
    advance(3s);
    EXPECT_EQ(std::ranges::count(device.playedSounds, "main-theme"), 2);
}

TEST_P(PicturedBattle, ATouchdownSweepsTheScorersOffTheOtherHalf) {
    start(account().veteran().tickets(10).pref(core::PrefsTypes::CHALLENGE_INDEX, "1"));
    tap("battleButton");
    advance(1s);
    // The rival has to ask for the same challenge index as the player's, or the two would not meet
    // in one battle.
    join(account().veteran().tickets(10)).ask(SFSCommands::BATTLE_START, {{"index", 1}, {"friendlyMode", 0}});
    waitForHand();
    playCard(1, {450, 850});
    waitUntil(
        "the touchdown", [] { return latestBattle()->allise.score == 1; }, 30s);
    EXPECT_EQ(field().state, core::BattleField::STATE_3_PAUSED);
    advance(1900ms);
    picture("battle-touchdown");
    EXPECT_EQ(std::ranges::count(device.playedSounds, "car-passing-by"), 2);
    // Together with the wait before the picture this makes 2.9 seconds, by which time the pause
    // must be over and the field swept.
    advance(1s);
    EXPECT_EQ(field().state, core::BattleField::STATE_2_STARTED);
    EXPECT_EQ(appModel().battleFieldView->unitsContainer->numChildren(), 0);
}

/// The server's word that a battle is over, pushed while a walker of each side is out: who falls, and what the player
/// is paid.
struct EndCase {
    // Becomes the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool tutorial;
    // By side, not by player: the test swaps them when the player is side 1.
    int score0, score1;
    /// -1 for none.
    int losingSide;
};

class BattleEnd : public BattleJourney, public testing::WithParamInterface<EndCase> {};

INSTANTIATE_TEST_SUITE_P(, BattleEnd,
                         testing::Values(EndCase{"SideOneLoses", false, 1, 0, 1}, EndCase{"ADraw", false, 2, 2, -1},
                                         EndCase{"SideZeroLosesATutorialBattle", true, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BattleEnd, FellsTheLosersWalkersAndPaysTheRewards) {
    const EndCase& end = GetParam();
    // Stays null in a tutorial battle, where no second player joins.
    TestPlayer* opponent = nullptr;
    if (end.tutorial) {
        start(account().wins(1));
        navigator().runBattle(0);
    } else {
        start();
        tap("battleButton");
        advance(1s);
        opponent = &join();
        opponent->ask(SFSCommands::BATTLE_START, {{"index", 0}, {"friendlyMode", 0}});
    }
    waitForHand();
    playCard(0, {200, 1000});
    // The card is taken from the front of the rival's own queue, as the decks are not fixed here.
    if (opponent)
        opponent->sendRequest(SFSCommands::BATTLE_SUMMON,
                              {{"t", latestBattle()->getAxiseDeck()._queue.front()}, {"x", 700.0}, {"y", 200.0}});
    advance(1500ms);
    // Worked out before the push, because the fallen units may be gone from the field afterwards.
    std::vector<std::pair<int, bool>> expected; // Each unit, and whether it stands after the end.
    for (const core::Unit& unit : field().units.values()) {
        // In a tutorial battle everything of the losing side falls, otherwise only what walks;
        // buildings have a speed of 0 and stay. A draw's -1 matches no side, so all units stand.
        const bool falls = unit.side == end.losingSide && (end.tutorial || unit.card->speed > 0);
        expected.emplace_back(unit.id, !falls);
    }
    // Without walkers out, the check of who falls would pass without testing anything.
    ASSERT_GE(
        std::ranges::count_if(field().units.values(), [](const core::Unit& unit) { return unit.card->speed > 0; }),
        opponent ? 2 : 1);

    const int coins = player().get_softs(), stars = player().getResource(R17_STARS);
    const int books = player().getResource(55);
    const auto& chest = *exchanger().items.get(core::ExchangeType::C104_STARS);
    const int chestStars = chest.numExchanges;
    // A precondition for the chest's count at the end of the test.
    ASSERT_LE(chest.expiredAt, timeManager().now());
    const int side = field().side;
    // The numbered keys are resource types: 50 soft coins, one of type 55 and two stars, as the
    // checks below expect.
    ServerObject own{
        {"id", player().id}, {"score", side == 0 ? end.score0 : end.score1}, {"3", 50}, {"55", 1}, {"17", 2}};
    ServerObject rival{{"id", latestBattle()->axis.id}, {"score", side == 0 ? end.score1 : end.score0}};
    // The outcomes are listed by side, so the player's own comes second when the player is side 1.
    local.push(player().id, SFSCommands::BATTLE_END,
               {{"outcomes", side == 0 ? ServerArray{own, rival} : ServerArray{rival, own}}});
    advance(100ms);

    for (const auto& [id, stands] : expected)
        EXPECT_EQ(field().units.exists(id) && !field().units.get(id)->disposed(), stands) << "unit " << id;
    EXPECT_EQ(player().get_softs(), coins + 50);
    EXPECT_EQ(player().getResource(R17_STARS), stars + 2);
    EXPECT_EQ(player().getResource(55), books + 1);
    // The chest holds at most 10 stars: 9 and 2 more make 10, not 11.
    EXPECT_EQ(chest.numExchanges, std::min(10, chestStars + 2));
}

using CountsAtTheirLimits = BattleJourney;

TEST_F(CountsAtTheirLimits, StayThereAfterAWinOnBothEnds) {
    using namespace core::ResourceType;
    // One more than this would overflow an int, so both client and server have to stop at the
    // limit when they add a win's rewards.
    constexpr int LARGEST = std::numeric_limits<int>::max();
    constexpr int COUNTED[] = {R3_CURRENCY_SOFT, R12_BATTLES, R13_BATTLES_WINS, R17_STARS};
    AccountBuilder builder = account().veteran();
    for (const int type : COUNTED)
        builder.resource(type, LARGEST);
    start(builder);
    tap("battleButton");
    waitForHand();
    topple(1);
    leaveBattle();
    advance(5s);
    for (const int type : COUNTED)
        EXPECT_EQ(player().getResource(type), LARGEST) << type;
    expectServerAgrees();
}

/// What the server says during a touchdown battle.
using ServerWord = BattleJourney;

TEST_F(ServerWord, ResetsARoundOnlyBeforeItsLastStarAndSetsTheElixirOfTheSideNamed) {
    start(account().veteran().tickets(10).pref(core::PrefsTypes::CHALLENGE_INDEX, "1"));
    tap("battleButton");
    advance(1s);
    join(account().veteran().tickets(10)).ask(SFSCommands::BATTLE_START, {{"index", 1}, {"friendlyMode", 0}});
    waitForHand();
    const int own = field().side, other = 1 - own;
    // Pushes a round's result with the scores by side; the short wait lets the client handle it
    // before the checks.
    const auto newRound = [&](int score0, int score1) {
        local.push(player().id, SFSCommands::BATTLE_NEW_ROUND,
                   {{"round", 1}, {"winner", 1}, {"0", score0}, {"1", score1}, {"unitId", -1}});
        advance(50ms);
    };
    // The higher score is 2, short of the third star, so the field pauses for a new round.
    newRound(1, 2);
    EXPECT_EQ(field().state, core::BattleField::STATE_3_PAUSED);
    EXPECT_EQ(latestBattle()->axis.score, own == 0 ? 2 : 1);
    advance(3s);
    ASSERT_EQ(field().state, core::BattleField::STATE_2_STARTED);
    // The third star is the last one: the scores are taken over, but no new round begins and the
    // field does not pause.
    newRound(2, 3);
    EXPECT_EQ(field().state, core::BattleField::STATE_2_STARTED);
    EXPECT_EQ(latestBattle()->allise.score, own == 0 ? 2 : 3);
    EXPECT_EQ(latestBattle()->axis.score, own == 0 ? 3 : 2);

    const double ownElixir = field().elixirUpdater.bars[own];
    local.push(player().id, SFSCommands::BATTLE_ELIXIR_UPDATE, {{std::to_string(other), 1}});
    advance(50ms);
    // The bar is set to 1 but refills during the 50 ms, hence a limit of 1.5 instead of an exact
    // value.
    EXPECT_LT(field().elixirUpdater.bars[other], 1.5);
    EXPECT_GE(field().elixirUpdater.bars[own], ownElixir);
}

} // namespace
} // namespace tests
