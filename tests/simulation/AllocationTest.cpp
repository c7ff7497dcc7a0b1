/*
 * Replaces the global allocation functions with counting ones to check that a battle, once warmed
 * up, allocates in exactly those steps that fire a shot.
 */
#include "simulation/Melee.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

std::size_t allocations = 0;

} // namespace

// Inlined, these would look to the compiler like `new` paired with `free`.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The throwing form calls this one, so each allocation is counted once.
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace tests {
namespace {

int shotsFired(const Melee& battle) {
    int shots = 0;
    for (const core::Unit& unit : battle.units.values())
        shots += unit.bulletId % core::Unit::SHOT_IDS;
    return shots;
}

TEST(BattleStep, AllocatesOnlyForNewBulletsOnceWarm) {
    Melee battle(40);
    // Runs the battle first, so that containers have grown before counting begins.
    battle.step(200);
    int quietSteps = 0;
    for (int step = 0; step < 200; ++step) {
        const int shots = shotsFired(battle);
        const std::size_t before = allocations;
        battle.step();
        const std::size_t made = allocations - before;
        const bool quiet = shotsFired(battle) == shots;
        quietSteps += quiet;
        // Works both ways: a quiet step must not allocate, and a step with a shot must.
        ASSERT_EQ(made == 0, quiet) << "step " << step;
    }
    // Keeps the test from passing with hardly any quiet steps.
    EXPECT_GT(quietSteps, 20);
}

} // namespace
} // namespace tests
