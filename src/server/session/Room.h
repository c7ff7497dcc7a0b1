#pragma once

#include "platform/wire/Frame.h"
#include "server/Records.h"

namespace server {

class Sessions;

struct RoomOptions {
    std::string name;
    std::string group;
    /// Only told to the clients; whoever calls `join` decides who fits.
    int maxUsers = 0;
    /// Whether a client may leave by its own request.
    bool mayBeLeft = true;
};

/// A group of online players who get the same pushes. Their clients mirror its users and variables.
class Room {
public:
    Room(Sessions& sessions, int id, RoomOptions options)
        : sessions_(sessions), id_(id), options_(std::move(options)) {}

    int id() const { return id_; }
    const std::string& name() const { return options_.name; }
    bool mayBeLeft() const { return options_.mayBeLeft; }
    const std::vector<int>& users() const { return users_; }
    bool contains(int playerId) const;

    /// Does nothing for a player who is offline or inside already.
    void join(int playerId);
    void leave(int playerId);
    /// Sends an extension response to everybody in the room.
    void broadcast(std::string_view command, const ServerObject& params);

    /// Sets variables and tells those inside.
    void setVariables(const ServerObject& changed);
    /// Sets a variable that only matters to those who join later.
    void setVariableQuietly(std::string_view key, ServerValue value) { variables_.put(key, std::move(value)); }
    void setMaxUsers(int maxUsers);

private:
    void tell(int playerId, const platform::Frame& frame);
    void tellAll(const platform::Frame& frame);

    Sessions& sessions_;
    int id_;
    RoomOptions options_;
    std::vector<int> users_;
    ServerObject variables_;
};

} // namespace server
