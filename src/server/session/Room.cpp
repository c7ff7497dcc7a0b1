/*
 * Keeps the ids of a room's players and turns changes of users and variables into frames, so that
 * the clients' copies follow. The session behind an id is looked up anew for each frame, so a user
 * who has none at that moment is skipped.
 */
#include "server/session/Room.h"

#include "server/session/Sessions.h"

#include <algorithm>

namespace server {

using platform::Frame;
using platform::FrameKind;

bool Room::contains(int playerId) const {
    return std::ranges::find(users_, playerId) != users_.end();
}

void Room::join(int playerId) {
    if (contains(playerId) || !sessions_.isOnline(playerId))
        return;
    // Told before the newcomer is added, so that the others hear of the entry while the newcomer
    // gets the full state in RoomJoined.
    tellAll({FrameKind::UserEntered, {{"room", id_}, {"user", playerId}}});
    users_.push_back(playerId);

    ServerArray users;
    for (const int user : users_)
        users.add(user);
    tell(playerId, {FrameKind::RoomJoined,
                    {{"room", id_},
                     {"name", options_.name},
                     {"group", options_.group},
                     {"maxUsers", options_.maxUsers},
                     {"users", users},
                     {"variables", variables_}}});
}

void Room::leave(int playerId) {
    if (std::erase(users_, playerId) == 0)
        return;
    // The id is erased already, so the leaver gets RoomLeft and those who remain get UserExited.
    tell(playerId, {FrameKind::RoomLeft, {{"room", id_}}});
    tellAll({FrameKind::UserExited, {{"room", id_}, {"user", playerId}}});
}

void Room::broadcast(std::string_view command, const ServerObject& params) {
    tellAll({FrameKind::Response, {{"cmd", command}, {"params", params}, {"room", id_}}});
}

void Room::setVariables(const ServerObject& changed) {
    variables_.putAll(changed);
    tellAll({FrameKind::RoomChanged, {{"room", id_}, {"maxUsers", options_.maxUsers}, {"variables", changed}}});
}

void Room::setMaxUsers(int maxUsers) {
    options_.maxUsers = maxUsers;
    // An empty change still sends RoomChanged, which carries the new limit.
    setVariables({});
}

void Room::tell(int playerId, const Frame& frame) {
    if (Session* session = sessions_.find(playerId))
        session->send(frame);
}

void Room::tellAll(const Frame& frame) {
    for (const int user : users_)
        tell(user, frame);
}

} // namespace server
