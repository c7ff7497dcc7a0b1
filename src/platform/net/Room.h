#pragma once

#include "platform/wire/ServerObject.h"

namespace platform {

/// A room that the server has put the user in. The client keeps one object up to date for as long as that lasts.
struct Room {
    int id = 0;
    std::string name;
    std::string groupId;
    int maxUsers = 0;
    /// The account ids of those now in the room.
    std::vector<int> users;
    ServerObject variables;

    int userCount() const { return static_cast<int>(users.size()); }
};

} // namespace platform
