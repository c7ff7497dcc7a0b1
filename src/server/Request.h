#pragma once

#include "server/Records.h"
#include "server/Refusal.h"

#include <limits>

namespace core {
class Game;
class Player;
} // namespace core

namespace server {

class Account;
class Room;
class Session;

/// One command of a logged-in player. The typed readers refuse it when a field is absent, of another type or out of
/// range.
class Request {
public:
    Request(Session& session, Account& account, std::string_view command, const ServerObject& params, Room* room)
        : session_(session), account_(account), command_(command), params_(params), room_(room) {}

    /// Who asks: always taken from the session, never from the message.
    int playerId() const;
    bool isAdmin() const;
    Session& session() const { return session_; }
    Account& account() const { return account_; }
    core::Game& game() const;
    core::Player& player() const;
    /// The room that the command was addressed to, if the player is in it.
    Room* room() const { return room_; }

    const ServerObject& params() const { return params_; }
    bool has(std::string_view key) const { return params_.containsKey(key); }
    int integer(std::string_view key, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const;
    double real(std::string_view key, double min, double max) const;
    /// The lengths are in UTF-16 units, as the client counts them.
    const std::string& text(std::string_view key, int minLength, int maxLength) const;
    /// False when absent.
    bool flag(std::string_view key) const { return params_.getBool(key); }

    /// Answers under the command's name; for handlers that return nothing.
    void reply(ServerObject params) const;

private:
    Session& session_;
    Account& account_;
    std::string_view command_;
    const ServerObject& params_;
    Room* room_;
};

} // namespace server
