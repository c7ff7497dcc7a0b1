/*
 * Sets up a battle field that is already running, with rules and map from fixtures, two made-up
 * players and a fixed clock. The constructor loads the rules first, then initializes the field
 * with both games and marks it started. Tests then add units and drive time with `step`.
 */
#pragma once

#include "Paths.h"
#include "core/Game.h"
#include "core/InitData.h"
#include "core/Player.h"
#include "core/battle/BattleField.h"
#include "core/battle/Summoning.h"
#include "core/battle/units/Card.h"
#include "core/constants/ResourceType.h"
#include "core/scripts/ScriptEngine.h"

#include <fstream>
#include <iterator>

namespace tests {

inline std::filesystem::path simulationFixture(const std::string& name) {
    return sourceDir() / "tests/simulation/fixtures" / name;
}

inline std::string readSimulationFixture(const std::string& name) {
    // A file that can't be opened yields an empty string, not an error, so a wrong name shows up
    // later, in whatever reads the text.
    std::ifstream file(simulationFixture(name));
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The cards of fixtures/rules.lua.
enum FixtureCard {
    GUNNER = 101,
    TANK = 102,
    SCOUT = 103,
    SIEGE = 107,
    HEALER = 109,
    BOMBER = 113,
    BRAWLER = 115,
    FLYER = 117,
    TURRET = 119,
    METEOR = 151,
    VOLLEY = 152,
    BLESSING = 153,
    BASE = 201,
    WARDEN = 222,
    WALKING_HERO = 223,
};

struct TestBattleOptions {
    std::string map = "meadow.json";
    int mode = 0;
    int localSide = 0;
    int winsOfSide0 = 0;
    // With a low id such as 7, side 1 counts as a bot, whose units are weakened against a
    // beginner; 10002 keeps them at full health.
    int idOfSide1 = 10002;
};

/// A started battle field on the frozen rules and maps.
class TestBattle : public core::BattleField {
public:
    // In seconds. The value fits an int but its milliseconds do not, so it is multiplied by 1000.0
    // as a double.
    static constexpr int START_AT = 1'800'000'000;

    explicit TestBattle(const TestBattleOptions& options = {}) {
        core::ScriptEngine::initialize(readSimulationFixture("rules.lua"), 2700);
        initialize({.game_0 = makeGame(10001, options.winsOfSide0),
                    .game_1 = makeGame(options.idOfSide1, 0),
                    .field = std::make_unique<core::FieldData>(options.mode, readSimulationFixture(options.map)),
                    .side = options.localSide,
                    .startAt = START_AT,
                    .now = START_AT * 1000.0});
        state = STATE_2_STARTED;
    }

    /// A unit with a card of its own, which the test may change. It acts from the next step on.
    core::Unit& place(int id, int type, int ofSide, double x, double y) {
        core::summonUnit(*this, {.id = id, .type = type, .side = ofSide, .x = x, .y = y}, {.noSummonTime = true});
        // Looked up among the units, so this serves cards that become units, not spells.
        return *units.get(id);
    }

    /// A unit that stands where it is put and does nothing.
    core::Unit& placeDummy(int id, int type, int ofSide, double x, double y) {
        core::Unit& unit = place(id, type, ofSide, x, y);
        unit.isDump = true;
        unit.summonTime = 0;
        return unit;
    }

    // Hands the whole span to one `update` call instead of calling it once per step.
    void step(int count = 1) { update(count * DELTA_TIME); }
    double elapsed() const { return now - START_AT * 1000.0; }

private:
    static base::Ref<core::Game> makeGame(int id, int wins) {
        core::InitData record;
        record.id = id;
        record.resources.set(core::ResourceType::R13_BATTLES_WINS, wins);
        auto game = std::make_shared<core::Game>();
        game->init(std::move(record));
        return game;
    }
};

} // namespace tests
