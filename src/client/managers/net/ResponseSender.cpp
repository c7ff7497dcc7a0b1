/*
 * Packs battle commands into server objects and passes them through send(), which holds back those
 * not allowed now and adds the battle's room.
 */
#include "client/managers/net/ResponseSender.h"

#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/Shared.h"
#include "client/models/vo/BattleData.h"

namespace client {

void ResponseSender::summonUnit(int type, double x, double y, double time) const {
    send(SFSCommands::BATTLE_SUMMON, {{"t", type}, {"x", x}, {"y", y}, {"time", time}});
}

void ResponseSender::sendSticker(int stickerType) const {
    send(SFSCommands::BATTLE_SEND_STICKER, {{"t", stickerType}});
}

void ResponseSender::leave() const {
    // The false lifts only the check on userType; with actived off, this too is held back.
    send(SFSCommands::BATTLE_LEAVE, {}, false);
}

bool ResponseSender::send(std::string_view command, ServerObject params, bool playersOnly) const {
    if (!actived || (playersOnly && battleData_.userType > 0))
        return false;
    // Room 0 counts as a room; at -1 the field is left out.
    if (battleData_.roomId > -1)
        params.put("r", battleData_.roomId);
    connection().sendExtensionRequest(command, std::move(params));
    return true;
}

} // namespace client
