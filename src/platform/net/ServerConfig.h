#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Where the game server is: the settings of "config.xml".
struct ServerConfig {
    std::string ip;
    int port = 9933;
    std::string zone;
    /// Traces the kind and command of every frame.
    bool debug = false;
    int httpPort = 8080;
    /// Falls back to the HTTP tunnel when the socket cannot connect.
    bool useBlueBox = true;
    /// Milliseconds between the tunnel's polls.
    int blueBoxPollingRate = 500;

    /// None when the file cannot be read, is no XML, names no host or holds a number out of range.
    static std::optional<ServerConfig> load(const std::filesystem::path& file);
};

} // namespace platform
