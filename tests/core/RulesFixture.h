#pragma once

#include "Rules.h"
#include "core/constants/MessageTypes.h"

#include <gmock/gmock.h>

namespace core {

inline void PrintTo(const IntIntMap& map, std::ostream* out) {
    *out << map.toString();
}

} // namespace core

namespace tests {

/// A new account on the game's own rules.
class RulesFixture : public testing::Test {
protected:
    RulesFixture() { startGame(); }

    /// `answers` is Lua that may return an answer before the game's own script is asked.
    void startGame(const std::string& answers = "") {
        startRules(answers + "\n" + ruleScript());
        game = newGame();
    }

    void startWithRoad(const std::string& rows) { startGame("if __type == 81 then return {" + rows + "} end"); }

    core::Player& player() { return *game->player; }
    core::Exchanger& exchanger() { return *game->exchanger; }
    void own(int resource, int amount) { player().resources.set(resource, amount); }

    std::shared_ptr<core::Game> game;
    base::Object listener;
};

} // namespace tests
