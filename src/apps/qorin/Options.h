#pragma once

#include "client/Settings.h"

namespace CLI {
class App;
}

/// What the command line, the environment and the settings file ask of the game.
struct Options {
    std::string profile = "default";
    /// The invoke arguments.
    std::vector<std::string> links;
    bool trace = false;
    client::Settings settings;

    /// Tells the parser about every option; parsing then fills this record.
    void describe(CLI::App& app);
};
