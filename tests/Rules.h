#pragma once

#include "Paths.h"
#include "core/Game.h"
#include "core/scripts/ScriptEngine.h"

#include <fstream>
#include <sstream>

namespace tests {

/// The text of the game's own rule script.
inline std::string ruleScript() {
    std::ostringstream text;
    text << std::ifstream(sourceDir() / "content/rules/script-data.lua").rdbuf();
    return text.str();
}

inline void startRules(const std::string& script = ruleScript()) {
    core::ScriptEngine::initialize(script, core::LoginData().forceVersion);
}

/// The game of a new account, on the script that is running.
inline std::shared_ptr<core::Game> newGame(int id = 10001) {
    auto game = std::make_shared<core::Game>();
    game->init(game->loginData.newAccount(id));
    return game;
}

} // namespace tests
