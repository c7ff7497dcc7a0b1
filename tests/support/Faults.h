#pragma once

#include "base/Clock.h"
#include "platform/wire/Frame.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace tests {

/// What goes wrong between the clients and a `LocalServer`; a test may change it at any time. Maintenance and
/// versions are the server's `settings()`, and bans belong to the account builder.
struct Faults {
    /// Each way, for frames and for HTTP. Frames keep their order when it falls.
    base::Seconds latency{};
    bool socketDown = false;
    bool httpDown = false;
    /// Nothing gets through any more, and nobody is told.
    bool silence = false;
    /// Every login is refused with this code.
    std::optional<int> loginError;

    /// Responses, by command, that come late (behind later ones) or never.
    std::map<std::string, base::Seconds, std::less<>> lateReplies;
    std::set<std::string, std::less<>> lostReplies;
    /// May change each frame to a client that has connected while this was set; a `TestPlayer` is spared.
    std::function<void(platform::Frame&)> tamper;

    /// By asset file name: how many more downloads fail, and how many more bring damaged bytes.
    std::map<std::string, int> failingDownloads;
    std::map<std::string, int> corruptDownloads;
};

} // namespace tests
