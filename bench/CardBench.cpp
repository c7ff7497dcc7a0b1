#include "Rules.h"

#include <benchmark/benchmark.h>

namespace {

/// One card with its 21 queries of the rule script.
void CardBuild(benchmark::State& state) {
    tests::startRules();
    const auto game = tests::newGame();
    for (auto _ : state) {
        core::Card card(*game, core::CardTypes::C119, 5);
        benchmark::DoNotOptimize(card);
    }
}
BENCHMARK(CardBuild)->Unit(benchmark::kMicrosecond);

} // namespace
