/*
 * Numbers the rooms upwards and keeps them in a map, whose entries do not move when others come or
 * go.
 */
#include "server/session/Rooms.h"

namespace server {

Room& Rooms::create(RoomOptions options) {
    const int id = ++lastId_;
    return rooms_.try_emplace(id, sessions_, id, std::move(options)).first->second;
}

Room* Rooms::find(int id) {
    const auto found = rooms_.find(id);
    return found == rooms_.end() ? nullptr : &found->second;
}

void Rooms::remove(int id) {
    // Each leave shortens the list, so the loop ends; an unknown id skips it.
    for (Room* room = find(id); room && !room->users().empty();)
        room->leave(room->users().back());
    rooms_.erase(id);
}

void Rooms::leaveAll(int playerId) {
    for (auto& [id, room] : rooms_)
        room.leave(playerId);
}

} // namespace server
