#include "FrameBench.h"
#include "journeys/Journey.h"

namespace {

using namespace tests;

constexpr int FRAMES = 1200;
/// The game's frame at its 40 frames a second.
constexpr auto FRAME = 25ms;

/// The whole client on the home page, left alone, as bench/figures.sh finds it in the program: a book waits in the
/// first slot and a quest is passed, so its button and a pointing hand move beside the drifting background.
class IdleHome final : public Journey {
public:
    explicit IdleHome(std::string_view locale = "en_US") {
        useLocale(locale);
        start(account().veteran().waitingBook(111, 52).with([](server::Server&, server::Account& account) {
            account.player().quests.push_back({.id = 1,
                                               .type = core::Quest::TYPE_4_BATTLE_WINS,
                                               .key = core::ResourceType::R13_BATTLES_WINS,
                                               .nextStep = 1,
                                               .target = 4,
                                               .rewards = core::Quest::getReward(core::Quest::TYPE_4_BATTLE_WINS, 1)});
        }));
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

    int render() { return drawFrame(list_); }

    using Journey::picture;

private:
    void TestBody() override {}

    DrawList list_;
};

void DashboardFrame(benchmark::State& state) {
    {
        IdleHome home;
        measureFrames(state, home);
        home.picture("dashboard-idle");
    }
    // Unmeasured: the same page as a Persian player sees it.
    IdleHome("fa_IR").picture("dashboard-idle");
}

BENCHMARK(DashboardFrame)->Iterations(FRAMES)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
