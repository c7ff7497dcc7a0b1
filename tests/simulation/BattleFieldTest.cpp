/*
 * Checks the battle's rules directly on a field without a server: time steps, pauses, elixir,
 * round breaks, summon areas, decks and disposal. update takes milliseconds and runs whole steps
 * of 25, carrying the remainder, while step runs a given number of steps. Most tests place units
 * at chosen ids and coordinates, run the battle and then read its public state.
 */
#include "core/events/BattleEvent.h"
#include "simulation/TestBattle.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using core::BattleField;
using testing::ElementsAre;

TEST(BattleField, StepsInWholeStepsAndCarriesTheRest) {
    TestBattle battle;
    // 60 gives two steps and leaves 10. Adding 10 and taking 7 leaves 13, and the next 12 complete
    // the third step, so elapsed reaches 75.
    battle.update(60);
    EXPECT_EQ(battle.elapsed(), 50);
    battle.update(10);
    battle.update(-7);
    EXPECT_EQ(battle.remainigTime, 13);
    battle.update(12);
    EXPECT_EQ(battle.elapsed(), 75);

    // In these states update must not advance the battle, however much time it is given.
    for (const int state : {BattleField::STATE_0_WAITING, BattleField::STATE_4_ENDED, BattleField::STATE_5_DISPOSED}) {
        battle.state = state;
        battle.update(100);
    }
    EXPECT_EQ(battle.elapsed(), 75);
}

TEST(BattleField, CatchesUpWithALongStall) {
    TestBattle battle;
    battle.update(10'000'010);
    EXPECT_EQ(battle.elapsed(), 10'000'000);
}

TEST(BattleField, APauseStopsUnitsButNotElixir) {
    TestBattle battle;
    std::vector<int> heard;
    battle.on(core::BattleEvent::PAUSE, &battle, [&](base::Event& event) { heard.push_back(event.data<int>()); });
    const core::Unit& walker = battle.place(6, GUNNER, 0, 450, 900);
    battle.pauseTime = battle.now + 50;

    battle.step(200);
    EXPECT_EQ(walker.y, 899);
    // 200 steps at 0.005 each add one elixir, although the gunner moved by only one unit in the
    // same time.
    EXPECT_NEAR(battle.elixirUpdater.bars[1], 6, 1e-9);

    battle.pauseTime = battle.now + 1000;
    battle.step();
    EXPECT_EQ(walker.y, 898);
    EXPECT_THAT(heard, ElementsAre(BattleField::STATE_3_PAUSED, BattleField::STATE_2_STARTED));
}

TEST(BattleField, ElixirDoublesOnlyAfterTwoMinutes) {
    TestBattle battle;
    battle.update(119'975);
    EXPECT_EQ(battle.elixirUpdater.bars[0], 10);
    // The full bar of 10 would hide the rate, so it is emptied first. The step that reaches
    // 120,000 still adds 0.005; the one after it adds 0.01.
    battle.elixirUpdater.updateAt(0, 0);
    battle.step();
    EXPECT_DOUBLE_EQ(battle.elixirUpdater.bars[0], 0.005);
    battle.step();
    EXPECT_DOUBLE_EQ(battle.elixirUpdater.bars[0], 0.015);
    // Going back 1000 takes 40 steps of 0.005, or 0.2, and the bar may fall below zero.
    battle.forceUpdate(-1000);
    EXPECT_DOUBLE_EQ(battle.elixirUpdater.bars[0], 0.015 - 0.2);
}

TEST(BattleField, ARoundBreakRemovesTheWinnersUnitsBeyondTheMiddle) {
    TestBattle battle({.mode = 1});
    battle.on(core::BattleEvent::PAUSE, &battle, [] { ADD_FAILURE() << "a round break is silent"; });
    // The middle is at y 600. This unit is one past it, the next stands exactly on it and counts
    // as not beyond, and the third belongs to the side that did not win.
    battle.place(6, GUNNER, 0, 100, 599);
    const core::Unit& onTheLine = battle.place(7, GUNNER, 0, 450, 600);
    battle.place(8, GUNNER, 1, 800, 100);

    battle.requestKillPioneers(0);
    battle.step(79);
    // A request made during the break neither replaces the first nor delays it: side 1 keeps its
    // unit, and the removal comes on the 80th step, after two seconds.
    battle.requestKillPioneers(1);
    EXPECT_THAT(battle.units.keys(), ElementsAre(6, 7, 8));
    battle.step();
    EXPECT_THAT(battle.units.keys(), ElementsAre(7, 8));
    EXPECT_EQ(onTheLine.y, 599);
}

TEST(BattleField, FallenBuildingsOpenTheirLanes) {
    // Gives the building ids that guard each side's right and left lanes. The lanes start open,
    // close as the buildings are placed and open again when one is disposed.
    for (const auto [side, right, left] : {std::array{0, 4, 2}, std::array{1, 3, 5}}) {
        TestBattle battle;
        EXPECT_EQ(battle.getSummonState(side), BattleField::SUMMON_AREA_BOTH);
        core::Unit& first = battle.place(right, WARDEN, side, 0, 0);
        EXPECT_EQ(battle.getSummonState(side), BattleField::SUMMON_AREA_LEFT);
        battle.place(left, WARDEN, side, 0, 0);
        EXPECT_EQ(battle.getSummonState(side), BattleField::SUMMON_AREA_HALF);
        first.dispose();
        EXPECT_EQ(battle.getSummonState(side), BattleField::SUMMON_AREA_RIGHT);
    }
    EXPECT_EQ(TestBattle({.mode = 1}).getSummonState(0), BattleField::SUMMON_AREA_THIRD);
}

TEST(BattleField, PullsADropIntoTheSummonArea) {
    const struct {
        int mode, card, area;
        core::Point2 drop, fixed;
    } cases[] = {
        {0, GUNNER, BattleField::SUMMON_AREA_HALF, {440, 100}, {440, 632}},
        {0, GUNNER, BattleField::SUMMON_AREA_LEFT, {450, 100}, {450, 431.96}},
        {0, GUNNER, BattleField::SUMMON_AREA_LEFT, {451, 100}, {451, 632}},
        {0, GUNNER, BattleField::SUMMON_AREA_RIGHT, {999, 100}, {868, 431.96}},
        {0, GUNNER, BattleField::SUMMON_AREA_BOTH, {100, 100}, {100, 431.96}},
        {1, GUNNER, BattleField::SUMMON_AREA_BOTH, {500, 300}, {500, 831.92}},
        {0, METEOR, BattleField::SUMMON_AREA_HALF, {10, 2000}, {32, 1168}},
        {1, METEOR, BattleField::SUMMON_AREA_THIRD, {500, 0}, {500, 32}},
    };
    // Copies each case, because fixSummonPosition changes the point in place.
    for (auto [mode, card, area, point, fixed] : cases) {
        TestBattle({.mode = mode}).fixSummonPosition(point, card, area);
        EXPECT_EQ(point.x, fixed.x);
        EXPECT_NEAR(point.y, fixed.y, 1e-9);
        EXPECT_TRUE(BattleField::validateSummonPosition(point));
    }
    // Each point is one unit outside a limit, except the last: NaN compares false with everything,
    // so it must not slip through a range check.
    for (const core::Point2 outside : {core::Point2{31, 600}, {869, 600}, {450, 31}, {450, 1169}, {NAN, 600}})
        EXPECT_FALSE(BattleField::validateSummonPosition(outside));
}

TEST(BattleField, ADeckHoldsOwnedCardsInTheGivenOrder) {
    TestBattle battle;
    core::Game& game = *battle.games[0];
    for (const int type : {GUNNER, TANK})
        game.player->cards.set(type, std::make_shared<core::Card>(game, type, 3));
    // The scout is not owned and drops out; the others keep this order, not the one in which they
    // were added.
    const std::vector<int> types{TANK, SCOUT, GUNNER};

    const auto deck = BattleField::getDeckCards(game, types, 0);
    EXPECT_EQ(deck->queue_String(), "102,101");
    EXPECT_EQ(deck->get(TANK), game.player->cards.get(TANK));
    // The last argument switches to level 9, whereas the owned card has level 3.
    EXPECT_EQ(BattleField::getDeckCards(game, types, 1)->get(TANK)->level, 9);
}

TEST(BattleField, DisposalTakesTheDeathShotsAlong) {
    TestBattle battle;
    // The reference keeps the unit alive after the battle lets go of it, so that disposed can
    // still be read.
    const auto bomber = base::ref(battle.place(6, BOMBER, 0, 450, 900));
    battle.dispose();
    EXPECT_TRUE(bomber->disposed());
    // A shot fired by the dying bomber would be left in bullets if units were cleared last and
    // nothing cleared up after them.
    EXPECT_EQ(battle.units.size() + battle.bullets.size(), 0);
    EXPECT_EQ(battle.state, BattleField::STATE_5_DISPOSED);
}

} // namespace
} // namespace tests
