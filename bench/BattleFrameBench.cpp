/*
 * Measures whole frames of a crowded battle. The fixture starts a battle from a message it pushes
 * itself; each frame then tops up the troops, advances the clock, records the stage into one draw
 * list and rasterises that list. step() must come before render(), which draws whatever list the
 * last step left behind.
 */
#include "FrameBench.h"
#include "base/Random.h"
#include "client/managers/TimeManager.h"
#include "client/models/AppModel.h"
#include "client/views/BattleFieldView.h"
#include "journeys/BattleJourney.h"

namespace {

using namespace tests;

// At 25 ms a step this is 30 seconds of battle, and the fixed count makes each run cover the same
// stretch.
constexpr int FRAMES = 1200;
/// By side. Sixteen different atlases are the worst that two decks can do to the batching.
constexpr std::array<std::array<int, 8>, 2> DECKS{
    {{101, 102, 103, 104, 105, 106, 107, 108}, {109, 110, 111, 112, 114, 115, 117, 118}}};

/// The whole client in a battle that no server steps, in which every fallen troop is replaced at once.
class Melee final : public BattleJourney {
public:
    explicit Melee(int troops, std::string_view locale = "en_US") : troops_(troops) {
        useLocale(locale);
        start();
        stage.setViewSize(VIEW_WIDTH, VIEW_HEIGHT);
        navigator().runBattle(0, {.friendlyMode = 1});
        local.push(player().id, SFSCommands::BATTLE_START,
                   {{"startAt", now()},
                    {"now", timeManager().millis()},
                    {"p0", sideRecord(0)},
                    {"p1", sideRecord(1)},
                    {"units", buildings()}});
        waitForHand();
        // 200 steps are 5 seconds of battle. They bring in the first crowd and draw it before
        // timing starts, so that this one-time work stays out of the figures.
        for (int frame = 0; frame < 200; ++frame) {
            step();
            render();
        }
    }

    /// Everything up to the list of draws.
    void step() {
        reinforce();
        advance(25ms);
        stage.record(list_);
    }

    int render() { return drawFrame(list_); }

    using BattleJourney::picture;

private:
    static constexpr int BUILDINGS = 6;

    void TestBody() override {}

    // The separator carries the level, and the format adds the last one: side 0 gets
    // "101:1,102:1," and so on up to "108:1".
    static ServerObject sideRecord(int side) {
        return {{"id", player().id + side},
                {"name", "Bench"},
                {"deck", fmt::format("{}:1", fmt::join(DECKS[side], ":1,"))}};
    }

    static ServerObject unitRecord(int id, int type, int side, Point place) {
        return {{"i", id}, {"t", type}, {"l", 1}, {"s", side}, {"x", place.x}, {"y", place.y}};
    }

    // Ids 0 to 5 belong to the buildings, and the parity of the id is the side. Even ids stand at
    // y above 600, odd ones below it, which matches where reinforce() puts each side's troops.
    static ServerArray buildings() {
        constexpr std::array<Point, BUILDINGS> places{
            {{450, 1075}, {450, 125}, {710, 925}, {710, 275}, {190, 925}, {190, 275}}};
        ServerArray records;
        for (int id = 0; id < BUILDINGS; ++id)
            records.add(unitRecord(id, id < 2 ? 201 : 222, id % 2, places[id]));
        return records;
    }

    // Buildings are lifted back to half their card's health, so they can't wear down during the
    // run. Troops are counted by side without the disposed ones, and each side is filled up to
    // half of troops_: with 60 wanted and 27 standing, 3 records are added.
    void reinforce() {
        std::array<int, 2> standing{};
        for (core::Unit& unit : field().units.values()) {
            if (unit.id < BUILDINGS)
                unit.health = std::max(unit.health, unit.cardHealth / 2);
            else if (!unit.disposed())
                ++standing[unit.side];
        }
        ServerArray records;
        for (const int side : {0, 1})
            for (int count = standing[side]; count < troops_ / 2; ++count) {
                // Mirrored about y = 600: side 0 lands between 690 and 850, side 1 between 350 and
                // 510.
                const Point place{random_.real(60, 840), 600 + random_.real(90, 250) * (side == 0 ? 1 : -1)};
                records.add(unitRecord(nextId_++, DECKS[side][random_.below(8)], side, place));
            }
        appModel().battleFieldView->summonUnits(records, field().now, true);
    }

    int troops_;
    // Starts past the buildings, because reinforce() tells buildings from troops by the id alone.
    int nextId_ = BUILDINGS;
    base::Random random_{1};
    DrawList list_;
};

void BattleFrame(benchmark::State& state) {
    const int troops = static_cast<int>(state.range());
    {
        // The block destroys this scene before the next one is built, so the two clients never
        // exist together.
        Melee melee(troops);
        measureFrames(state, melee);
        melee.picture("battle-crowd");
    }
    // Unmeasured: the same crowd as a Persian player sees it.
    Melee(troops, "fa_IR").picture("battle-crowd");
}

BENCHMARK(BattleFrame)
    ->Arg(60)
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
