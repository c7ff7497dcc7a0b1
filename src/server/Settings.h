#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace server {

/// What the operator chooses. The login reads these anew each time.
struct Settings {
    /// The address to listen on, and the one that clients are told.
    std::string address = "127.0.0.1";
    std::string publicHost = "127.0.0.1";
    int port = 9933;
    int httpPort = 8080;
    std::string zone = "qorin";

    /// Version codes below the first may not play; those below the second are asked to update.
    int forceVersion = 2700;
    int noticeVersion = 2800;
    /// Until this time, in seconds since 1970, only administrators get in.
    std::int64_t maintenanceUntil = 0;
    /// 1 takes a new player straight into the tutorial battles.
    int tutorialMode = 1;

    /// A connection that has not asked to log in by the first is closed, and so is one that was answered but not let in
    /// (for maintenance, a ban or an old version, whose notice the player may still be reading), or has logged out, by
    /// the second.
    std::chrono::seconds loginDeadline{30};
    std::chrono::seconds notLetInDeadline{600};
    /// One whose login was refused (a wrong password, an unknown account) is closed by then: the client shows a
    /// refusal the same with its connection gone, and this leaves the refusal time to reach it through a tunnel.
    std::chrono::seconds refusedLoginDeadline{5};
    /// Beyond this, one address's further connections to the game port are closed at once, before anything is read from
    /// them, so that it cannot use up the connections that the process may have open.
    int connectionsPerAddress = 64;
    /// An HTTP request whose head and body have not all arrived by then is dropped.
    std::chrono::milliseconds httpRequestDeadline{10'000};
    /// Beyond this, one address's further HTTP connections are turned away at once, so that it cannot use up the
    /// connections that the process may have open.
    int httpConnectionsPerAddress = 64;
};

} // namespace server
