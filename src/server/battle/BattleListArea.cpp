/*
 * Publishes the running battles as a variable of server rooms that administrators join by name.
 * The first request for a name creates its room, and later ones reuse it. Whenever a battle starts
 * or ends, the list is built anew from the battle area and set in each of these rooms.
 */
#include "server/battle/BattleListArea.h"

#include "server/Server.h"
#include "server/battle/BattleArea.h"
#include "server/battle/BattleRoom.h"

namespace server {
namespace {

constexpr int MAX_ROOM_NAME_LENGTH = 64;

} // namespace

BattleListArea::BattleListArea(Server& server) : Area(server) {
    handle(AdminCommands::SPECTATE_BATTLES, &BattleListArea::follow, Access::Admin);
}

ServerObject BattleListArea::follow(const Request& request) {
    const std::string& name = request.text("t", 1, MAX_ROOM_NAME_LENGTH);
    if (!roomIds_.contains(name))
        roomIds_[name] = server().rooms().create({.name = name, .group = "spectate"}).id();
    Room& room = *server().rooms().find(roomIds_[name]);
    // Set before joining, so the room already holds the current list when the administrator comes
    // in.
    room.setVariables({{"rooms", battles()}});
    room.join(request.playerId());
    return response(MessageTypes::RESPONSE_SUCCEED);
}

// Does nothing until somebody has followed the battles for the first time.
void BattleListArea::publish() {
    for (const auto& [name, id] : roomIds_)
        server().rooms().find(id)->setVariables({{"rooms", battles()}});
}

ServerArray BattleListArea::battles() const {
    ServerArray battles;
    for (const BattleRoom* room : server().area<BattleArea>().running()) {
        ServerArray players;
        // A computer opponent is not among the people, so such a battle lists one player.
        for (const int id : room->people()) {
            ServerObject player{{"n", accounts().nameOf(id)}};
            // Players without a clan lack both keys.
            if (const auto clan = server().clans().ofPlayer(id))
                player.putAll({{"ln", clan->name}, {"lp", clan->emblem}});
            players.add(player);
        }
        battles.add(
            ServerObject{{"id", room->id()}, {"startAt", room->battle().field().startAt}, {"players", players}});
    }
    return battles;
}

} // namespace server
