/*
 * Follows single units through deployment, choice of enemy, walking, shooting, collision and
 * death. A test places its units, steps the field and reads their public state, often just before
 * and just after a change, to pin the step on which it happens. A test that reads a unit after the
 * field has dropped it from `units` holds a reference of its own.
 */
#include "simulation/TestBattle.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using core::Unit;
using testing::ElementsAre;

/// Notes what reaches a derived class, as it does the views.
class WatchedUnit : public Unit {
public:
    using Unit::Unit;

    bool setPosition(double toX, double toY, double toZ, bool forced) override {
        // Noted before the base call, so a state change that the move causes is listed after
        // "moved".
        calls.push_back(forced ? "placed" : "moved");
        return Unit::setPosition(toX, toY, toZ, forced);
    }
    double setHealth(double value) override {
        // The base call comes first because its result tells the cases apart: NaN when no health
        // was set before, otherwise the loss.
        const double loss = Unit::setHealth(value);
        calls.push_back(std::isnan(loss) ? "first health" : "health");
        return loss;
    }
    void fireEvent(int, std::string_view, int data) override { calls.push_back("state " + std::to_string(data)); }

    std::vector<std::string> calls;
};

TEST(Unit, DeploysThenTurnsMortalAndTellsItsView) {
    TestBattle battle;
    const auto makeUnit = [](core::Placement placement) { return base::make<WatchedUnit>(placement); };
    auto& unit = dynamic_cast<WatchedUnit&>(
        core::summonUnit(battle, {.id = 6, .type = GUNNER, .x = 450, .y = 900}, {.makeUnit = makeUnit}));

    // The hit after 39 steps leaves no note, since the unit is not yet deployed; after the 40th
    // the same hit counts. `std::exchange` empties the list between the checks.
    battle.step(39);
    unit.hit(1);
    EXPECT_THAT(std::exchange(unit.calls, {}), ElementsAre("placed", "first health"));
    battle.step();
    unit.hit(1);
    EXPECT_THAT(std::exchange(unit.calls, {}), ElementsAre("state 1", "health"));
    battle.step();
    EXPECT_THAT(unit.calls, ElementsAre("state 2", "moved", "state 4"));
}

TEST(Unit, HealthStaysWithinItsBounds) {
    TestBattle battle;
    Unit& unit = battle.place(6, GUNNER, 0, 450, 900);
    // The value is cut to the full health of 10, and the result is what was lost: 10 - 4 = 6, then
    // -6 on the way back to 10.
    EXPECT_EQ(unit.setHealth(99), 0);
    EXPECT_EQ(unit.setHealth(4), 6);
    EXPECT_EQ(unit.setHealth(99), -6);
    unit.hit(10);
    // A negative hit would heal, but a dead unit stays at 0.
    unit.hit(-10);
    EXPECT_TRUE(unit.disposed());
    EXPECT_EQ(unit.health, 0);
}

TEST(Unit, ABotsUnitsAreWeakAgainstABeginner) {
    // Rows are the id of side 1, the wins of side 0 and the health expected: 3 of 10 without a win
    // and 1 more for each, so full from the seventh. The id 10000 is no longer a bot's.
    for (const auto [id, wins, health] : {std::array{7, 0, 3}, {7, 3, 6}, {7, 6, 9}, {7, 7, 10}, {10000, 0, 10}}) {
        TestBattle battle({.winsOfSide0 = wins, .idOfSide1 = id});
        EXPECT_DOUBLE_EQ(battle.place(6, GUNNER, 1, 0, 0).cardHealth, health);
        EXPECT_EQ(battle.place(7, GUNNER, 0, 0, 0).cardHealth, 10);
    }
}

TEST(Unit, PicksOnlyWhatItsCardMayTarget) {
    const struct {
        const char* name;
        int card, other, otherSide;
        double distance, damage;
        bool picked;
    } cases[] = {
        {"at the edge of focus", GUNNER, GUNNER, 1, 300, 0, true},
        {"beyond focus", GUNNER, GUNNER, 1, 301, 0, false},
        {"an ally", GUNNER, GUNNER, 0, 100, 1, false},
        {"a flyer", GUNNER, FLYER, 1, 100, 0, true},
        {"a flyer out of reach", TANK, FLYER, 1, 100, 0, false},
        {"siege: a troop", SIEGE, GUNNER, 1, 100, 0, false},
        {"siege: a turret", SIEGE, TURRET, 1, 100, 0, true},
        {"siege: a walking hero", SIEGE, WALKING_HERO, 1, 100, 0, true},
        {"healer: a wounded ally", HEALER, GUNNER, 0, 100, 1, true},
        {"healer: a healthy ally", HEALER, GUNNER, 0, 100, 0, false},
        {"healer: a wounded building", HEALER, TURRET, 0, 100, 1, false},
        {"healer: a wounded enemy", HEALER, GUNNER, 1, 100, 1, false},
    };
    for (const auto& test : cases) {
        TestBattle battle;
        battle.placeDummy(1, test.other, test.otherSide, 100 + test.distance, 600).hit(test.damage);
        Unit& unit = battle.place(6, test.card, 0, 100, 600);
        // Wounds the unit itself, so a healer that took itself for a wounded ally would fail the
        // cases without a pick.
        unit.hit(1);
        battle.step();
        EXPECT_EQ(unit.cachedEnemy, test.picked ? 1 : Unit::NO_ENEMY) << test.name;
    }
}

TEST(Unit, TakesTheLaterOfEqualEnemiesAndScansOnEveryTenthStep) {
    TestBattle battle;
    const Unit& turret = battle.place(6, WARDEN, 0, 450, 600);
    // Both tanks stand 200 away and 8 is placed first, yet it wins: the later one is that with the
    // higher id, not the later summon.
    battle.placeDummy(8, TANK, 1, 650, 600);
    battle.placeDummy(7, TANK, 1, 250, 600);
    battle.step();
    EXPECT_EQ(turret.cachedEnemy, 8);

    battle.units.get(8)->dispose();
    // The scan ran on step 1 and runs again on step 11, so through step 10 the unit keeps the id
    // of an enemy that is gone.
    battle.step(9);
    EXPECT_EQ(turret.cachedEnemy, 8);
    battle.step();
    EXPECT_EQ(turret.cachedEnemy, 7);
}

TEST(Unit, ShootsOneStepAfterItsGap) {
    TestBattle battle;
    const Unit& gunner = battle.place(6, GUNNER, 0, 100, 600);
    battle.placeDummy(7, TANK, 1, 356, 600);
    battle.step(33);
    // `bulletId` is the number of the next shot; the first one took 60000.
    EXPECT_EQ(gunner.bulletId, 60001);
    EXPECT_EQ(gunner.state, Unit::STATE_3_WAITING);
    battle.step();
    EXPECT_EQ(gunner.bulletId, 60002);
}

TEST(Unit, AimsAtAnEnemyOnlyOnce) {
    TestBattle battle;
    const Unit& brawler = battle.place(6, BRAWLER, 0, 100, 600);
    Unit& enemy = battle.placeDummy(7, GUNNER, 1, 300, 700);
    battle.step();
    enemy.y = 500;
    battle.step(5);
    // The way to (300, 700) is (200, 100), scaled to a length of 0.07 and rounded to five places.
    // A new aim at y = 500 would make the second number negative.
    EXPECT_EQ(brawler.deltaX, 0.06261);
    EXPECT_EQ(brawler.deltaY, 0.0313);
}

TEST(Unit, WalksTheTargetsAheadAndStopsAtTheLast) {
    TestBattle battle({.map = "lanes.json"});
    const Unit& walker = battle.place(6, GUNNER, 0, 200, 800);
    std::vector<int> route;
    for (int step = 0; step < 1000; ++step) {
        battle.step();
        if (route.empty() || route.back() != walker.targetIndex)
            route.push_back(walker.targetIndex);
    }
    // Pairs 6, 5 and 1 as the scan numbers them, then pair 1 as the default.
    EXPECT_THAT(route, ElementsAre(7, 6, 2, 1));
    EXPECT_EQ(walker.state, Unit::STATE_3_WAITING);
}

TEST(Unit, ArrivalDoesNotDependOnWhichCardsWereBuilt) {
    // The static value outlives a battle, so it is cleared here; a battle without any units has to
    // restore it.
    core::Card::radiusMax = 0;
    const TestBattle battle;
    EXPECT_EQ(core::Card::radiusMax, 56);
}

TEST(Unit, AWalkingHeroNeedsItsTarget) {
    TestBattle battle;
    EXPECT_THROW(battle.place(2, WALKING_HERO, 0, 450, 900), std::out_of_range);

    // Summons are numbered as they come, so a deck that holds a walking hero is refused before the battle begins.
    const auto deal = [&](std::vector<int> types) {
        const auto deck = std::make_shared<core::IntCardMap>();
        for (const int type : types)
            deck->set(type, std::make_shared<core::Card>(*battle.games[1], type, 1));
        battle.decks.set(1, deck);
    };
    deal({GUNNER, WARDEN, METEOR});
    EXPECT_NO_THROW(battle.requireTargetsForDecks());
    deal({GUNNER, WALKING_HERO});
    EXPECT_THAT([&] { battle.requireTargetsForDecks(); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("walking hero 223 of side 1")));
}

TEST(Unit, ACorpsePushesOnceMoreButIsNotRevived) {
    TestBattle battle;
    const auto corpse = base::ref(battle.place(6, GUNNER, 0, 450, 900));
    const Unit& neighbour = battle.placeDummy(7, GUNNER, 0, 460, 900);
    corpse->dispose();
    battle.step(2);

    EXPECT_TRUE(corpse->disposed());
    EXPECT_EQ(corpse->x, 450);
    // The radii add up to 40 and the centres are 10 apart, so the depth is 30; less 0.1 and times
    // 0.7, half of it falls to the neighbour. Two steps push it just once.
    EXPECT_DOUBLE_EQ(neighbour.x, 460 + 29.9 * 0.35);
    EXPECT_THAT(battle.units.keys(), ElementsAre(7));
}

TEST(Unit, ABuildingSettlesAndDecays) {
    TestBattle battle;
    const auto turret = base::ref(battle.place(6, TURRET, 0, 450, 900));
    EXPECT_NEAR(turret->mass, 100 * M_PI * 32 * 32, 1e-6);
    battle.step(400);
    // It started with the finite mass of a circle of radius 32; once settled, no contact can move
    // it.
    EXPECT_EQ(turret->invMass, 0);
    EXPECT_NEAR(turret->health, 7.5, 1e-9);
    battle.forceUpdate(-2000);
    // Time can run backwards: 2000 less gives back 1.5 of the health lost.
    EXPECT_NEAR(turret->health, 9, 1e-9);
    battle.step(482);
    EXPECT_EQ(battle.units.size(), 0);
}

} // namespace
} // namespace tests
