/*
 * Plays shots, spells and late summons step by step and compares places, health and ids with
 * numbers that can be worked out by hand. A test puts units at chosen coordinates, fires or
 * summons through the core functions, then advances the field with `step`. Whether a shot is still
 * in play is asked by its id, since a reference to it can't tell.
 */
#include "core/battle/Muzzles.h"
#include "simulation/TestBattle.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using core::Bullet;
using core::Unit;
using testing::ElementsAre;

std::array<double, 3> positionOf(const core::GameObject& object) {
    return {object.x, object.y, object.z};
}

TEST(Bullet, FliesArrivesAndExplodesAStepLater) {
    TestBattle battle;
    Unit& shooter = battle.placeDummy(6, GUNNER, 0, 100, 500);
    const Unit& enemy = battle.placeDummy(7, GUNNER, 1, 100, 590);
    const Bullet& shot = core::shoot(shooter, enemy, {});
    // The target is 90 away and the shot covers 25 a step, so the fourth step is cut to the last
    // 15 and ends on the target.
    for (const double y : {525, 550, 575, 590}) {
        battle.step();
        EXPECT_THAT(positionOf(shot), ElementsAre(100, y, 0));
    }
    // Arrival alone does no harm: the fifth step deals the damage while the bullet is still
    // listed, and the sixth removes it.
    EXPECT_EQ(enemy.health, 10);
    battle.step();
    EXPECT_EQ(enemy.health, 9);
    EXPECT_TRUE(battle.bullets.exists(60000));
    battle.step();
    EXPECT_FALSE(battle.bullets.exists(60000));
}

TEST(Bullet, StartsAtTheMuzzleAlikeForBothPlayers) {
    for (const int localSide : {0, 1}) {
        TestBattle battle({.localSide = localSide});
        battle.place(6, GUNNER, 0, 100, 500).attack(battle.placeDummy(7, FLYER, 1, 300, 500));
        const Bullet& shot = *battle.bullets.get(60000);
        EXPECT_THAT(positionOf(shot), ElementsAre(196, 500, -83 / 0.766));
        EXPECT_THAT((std::array{shot.fx, shot.fy, shot.fz}), ElementsAre(300, 500, 0));
        // The view of side 1 mirrors x on a field 900 wide, 900 - 196 = 704, while the stored x is
        // the same for both players.
        EXPECT_EQ(shot.getSideX(), localSide == 0 ? 196 : 704);
    }
    EXPECT_TRUE(core::getFlamePosition(109, M_PI / 8).equals(-66, -111));
    EXPECT_TRUE(core::getFlamePosition(106, -M_PI / 2).equals(18, -141));
    EXPECT_TRUE(core::getFlamePosition(114, 0).equals(0, 0));
}

TEST(Bullet, IsDroppedWhenItsShooterHasLeft) {
    TestBattle battle;
    Unit& tank = battle.placeDummy(6, TANK, 0, 100, 500);
    const Unit& enemy = battle.placeDummy(7, GUNNER, 1, 100, 600);
    core::shoot(tank, enemy, {});
    tank.dispose();
    battle.step(40);
    EXPECT_EQ(enemy.health, 10);
}

TEST(Bullet, AHomingShotFollowsItsTarget) {
    TestBattle battle;
    Unit& shooter = battle.placeDummy(6, GUNNER, 0, 100, 500);
    Unit& enemy = battle.placeDummy(7, GUNNER, 1, 100, 900);
    shooter.card->bulletForceKill = true;
    const Bullet& shot = core::shoot(shooter, enemy, {});
    battle.step();
    // The new course runs from the starting point (100, 500) to (400, 900), a 3-4-5 triangle, so a
    // step of 25 adds 15 and 20 to the shot's place at (100, 525).
    enemy.x = 400;
    battle.step();
    EXPECT_DOUBLE_EQ(shot.x, 115);
    EXPECT_DOUBLE_EQ(shot.y, 545);
}

TEST(Bullet, AnExplosiveUnitHurtsBothSidesAsItDiesEvenUndeployed) {
    TestBattle battle;
    core::summonUnit(battle, {.id = 6, .type = BOMBER, .x = 400, .y = 500});
    const Unit& ally = battle.placeDummy(7, GUNNER, 0, 260, 500);
    // Both gunners stand exactly 140 from the bomber, so the blast includes that distance, and
    // each drops from 10 to 6.
    const Unit& enemy = battle.placeDummy(8, GUNNER, 1, 540, 500);
    const Unit& bystander = battle.placeDummy(9, FLYER, 1, 539, 500);
    battle.units.get(6)->hit(100);
    battle.step(10);
    EXPECT_THAT((std::array{ally.health, enemy.health, bystander.health}), ElementsAre(6, 6, 3));
}

TEST(Spell, StartsWhereItsKindSays) {
    TestBattle battle;
    const auto start = [&](int type, int side) {
        return positionOf(core::summonUnit(battle, {.id = 1000000, .type = type, .side = side, .x = 300, .y = 400}));
    };
    EXPECT_THAT(start(METEOR, 1), ElementsAre(300, 400, -700));
    // A volley comes from 700 behind its own side: 400 + 700 for side 0, 400 - 700 for side 1.
    EXPECT_THAT(start(VOLLEY, 0), ElementsAre(300, 1100, 0));
    EXPECT_THAT(start(VOLLEY, 1), ElementsAre(300, -300, 0));
}

TEST(Spell, AHealingWaitsItsDelayAndSparesTheEnemy) {
    TestBattle battle;
    Unit& ally = battle.placeDummy(6, GUNNER, 0, 250, 400);
    Unit& enemy = battle.placeDummy(7, GUNNER, 1, 350, 400);
    ally.health = enemy.health = 5;
    core::summonUnit(battle, {.id = 1000000, .type = BLESSING, .x = 300, .y = 400});
    battle.step(5);
    EXPECT_EQ(ally.health, 5);
    battle.step();
    EXPECT_EQ(ally.health, 9);
    EXPECT_EQ(enemy.health, 5);
}

TEST(Summon, ALateOneRewindsUnitsButNotBullets) {
    TestBattle battle;
    const Unit& walker = battle.place(6, GUNNER, 0, 450, 900);
    const auto& spell = core::summonUnit(battle, {.id = 1000000, .type = VOLLEY, .x = 100, .y = 100});
    battle.step(20);

    // The first three are refused for their side, their type and a NaN place; the fourth must
    // still get in.
    const core::SummonRecord records[] = {{.id = 7, .type = GUNNER, .side = 2},
                                          {.id = 8, .type = 3},
                                          {.id = 9, .type = GUNNER, .x = NAN},
                                          {.id = 10, .type = FLYER, .x = 100, .y = 900, .health = 2}};
    core::summonUnits(battle, records, -300);

    EXPECT_EQ(walker.y, 880);
    // It began at 100 + 700 = 800 and has gone 484 further, 22 steps of 22, so the call carried it
    // on instead of back.
    EXPECT_EQ(spell.y, 800 - 22 * 22);
    ASSERT_THAT(battle.units.keys(), ElementsAre(6, 10));
    EXPECT_EQ(battle.units.get(10)->summonTime, battle.now + 700);
    EXPECT_EQ(battle.units.get(10)->health, 2);
    EXPECT_EQ(battle.field->air.tessels.size(), 1);
}

} // namespace
} // namespace tests
