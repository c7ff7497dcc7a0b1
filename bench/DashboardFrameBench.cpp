#include "OffscreenWindow.h"
#include "journeys/Journey.h"
#include "platform/display/Renderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tests;

constexpr int VIEW_WIDTH = 540;
constexpr int VIEW_HEIGHT = 960;
constexpr int FRAMES = 1200;
/// The game's frame at its 40 frames a second.
constexpr auto FRAME = 25ms;

/// The whole client on the home page, left alone: only the background drifts, so every frame is drawn.
class IdleHome final : public Journey {
public:
    explicit IdleHome(std::string_view locale = "en_US") {
        useLocale(locale);
        start();
        stage.setViewSize(VIEW_WIDTH, VIEW_HEIGHT);
        reach("battleButton");
        advance(3s);
        for (int frame = 0; frame < 40; ++frame) {
            step();
            render();
        }
    }

    /// Everything up to the list of draws: one frame of the game's clock.
    void step() {
        advance(FRAME);
        stage.record(list_);
    }

    int render() {
        Renderer& renderer = offscreenWindow().renderer();
        renderer.draw(list_, VIEW_WIDTH, VIEW_HEIGHT);
        renderer.finish();
        return static_cast<int>(list_.batches.size());
    }

    using Journey::picture;

private:
    void TestBody() override {}

    DrawList list_;
};

/// `own_ms` is the mean of a frame without its rasterising, and `draw_calls` the most of any frame.
void DashboardFrame(benchmark::State& state) {
    std::chrono::duration<double, std::milli> own{};
    int drawCalls = 0;
    {
        IdleHome home;
        for (auto _ : state) {
            const auto began = std::chrono::steady_clock::now();
            home.step();
            own += std::chrono::steady_clock::now() - began;
            drawCalls = std::max(drawCalls, home.render());
        }
        home.picture("dashboard-idle");
    }
    state.counters["own_ms"] = {own.count(), benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = drawCalls;
    // Unmeasured: the same page as a Persian player sees it.
    IdleHome("fa_IR").picture("dashboard-idle");
}

BENCHMARK(DashboardFrame)->Iterations(FRAMES)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
