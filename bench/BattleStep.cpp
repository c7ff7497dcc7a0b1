#include "simulation/Melee.h"

#include <benchmark/benchmark.h>

namespace {

/// One step of a fight, averaged over its first half minute.
void BattleStep(benchmark::State& state) {
    constexpr int STEPS_PER_FIGHT = 1200;
    std::optional<tests::Melee> battle;
    int step = 0;
    for (auto _ : state) {
        if (step++ % STEPS_PER_FIGHT == 0) {
            state.PauseTiming();
            battle.emplace(static_cast<int>(state.range(0)));
            state.ResumeTiming();
        }
        battle->step();
    }
}

BENCHMARK(BattleStep)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
