#pragma once

#include "platform/net/GameServerClient.h"
#include "support/LocalServer.h"

#include <ostream>

namespace platform {

/// Lets a failed expectation show a record.
void PrintTo(const ServerValue& value, std::ostream* out);
void PrintTo(const ServerObject& object, std::ostream* out);
void PrintTo(const ServerArray& array, std::ostream* out);

} // namespace platform

namespace tests {

/// A player without a game: the real client library, remembering all that it hears. It plays every part in the
/// server's tests, and the other player in a journey.
class TestPlayer final : public platform::GameServerClient {
public:
    using ServerObject = platform::ServerObject;
    /// Lets the world run until the condition holds or it is plain that it will not.
    using Wait = std::function<void(const std::function<bool()>&)>;

    /// The default waits only for what is due at once, which on the manual clock is all but latency.
    TestPlayer(platform::Dialer& dialer, platform::HttpClient& http, Wait wait = {});
    /// Connects and logs in.
    TestPlayer(LocalServer& server, const Credentials& credentials);

    bool open(platform::ServerConfig config = {.ip = "127.0.0.1", .zone = "qorin"});
    /// Returns the login reply, which is empty after a login error. `params` are put over those of a current client.
    const ServerObject& login(const Credentials& credentials, const ServerObject& params = {});

    /// Sends a command and returns the next response under its name; an empty record when none comes.
    ServerObject ask(std::string_view command, ServerObject params = {}, const platform::Room* room = nullptr);
    /// The "response" of that reply; fails the test when there is none.
    int code(std::string_view command, ServerObject params = {}, const platform::Room* room = nullptr);

    /// The responses under a name since the last `forget`, oldest first, and the latest or an empty record.
    std::vector<ServerObject> received(std::string_view command) const;
    ServerObject last(std::string_view command) const;
    void forget() { responses_.clear(); }

    /// The first joined room of a group; null without one.
    const platform::Room* roomOf(std::string_view group) const;

    int id = 0;
    ServerObject loginReply;
    std::optional<int> loginError;
    std::optional<std::string> lostBecause;

private:
    Wait wait_;
    std::vector<std::pair<std::string, ServerObject>> responses_;
};

} // namespace tests
