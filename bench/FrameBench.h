#pragma once

#include "OffscreenWindow.h"
#include "platform/display/DrawList.h"
#include "platform/display/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace tests {

/// The view that the frame benchmarks draw into: a phone's, in pixels.
constexpr int VIEW_WIDTH = 540;
constexpr int VIEW_HEIGHT = 960;

/// Rasterises a recorded frame into the view and waits for the renderer; answers its draws.
inline int drawFrame(const platform::DrawList& list) {
    platform::Renderer& renderer = offscreenWindow().renderer();
    renderer.draw(list, VIEW_WIDTH, VIEW_HEIGHT);
    renderer.finish();
    return static_cast<int>(list.batches.size());
}

/// Plays the scene's frames, each a `step()` that records it and a `render()` that draws it. `own_ms` is the mean of a
/// frame without its rasterising, and `draw_calls` the most of any frame.
template <class Scene>
void measureFrames(benchmark::State& state, Scene& scene) {
    std::chrono::duration<double, std::milli> own{};
    int drawCalls = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        scene.step();
        own += std::chrono::steady_clock::now() - began;
        drawCalls = std::max(drawCalls, scene.render());
    }
    state.counters["own_ms"] = {own.count(), benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = drawCalls;
}

} // namespace tests
