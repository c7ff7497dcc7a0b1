#pragma once

#include "server/session/Room.h"

#include <map>

namespace server {

/// The rooms of this run. Ids start at 1 and are not used twice.
class Rooms {
public:
    explicit Rooms(Sessions& sessions) : sessions_(sessions) {}

    /// The room stays where it is until it is removed.
    Room& create(RoomOptions options);
    Room* find(int id);
    /// Puts everybody out first.
    void remove(int id);
    void leaveAll(int playerId);

private:
    Sessions& sessions_;
    std::map<int, Room> rooms_;
    int lastId_ = 0;
};

} // namespace server
