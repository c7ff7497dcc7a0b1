/*
 * Follows a server room whose "rooms" variable holds the running battles, and starts watching the
 * one that is tapped. The same string, cmd, is the request's parameter and the name of the room.
 * Both the reply and later changes of the variable lead to refill(), which reads the room itself.
 * Leaving the screen also leaves the room.
 */
#include "client/controls/screens/admin/SpectateScreen.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/items/TakeSelection.h"
#include "client/controls/items/admin/BattleItemRenderer.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/AdminRecords.h"
#include "core/Player.h"

namespace client {

void SpectateScreen::open(std::string cmd) {
    navigator().pushScreen(SPECTATE_SCREEN,
                           [cmd = std::move(cmd)](Screen& screen) { static_cast<SpectateScreen&>(screen).cmd = cmd; });
}

void SpectateScreen::initialize() {
    title = loc("button_spectate");
    showTileAnimationn = false;
    // Asked before the list is built, as replies never come within the call that sends.
    connection().on(ServerEvent::ROOM_VARIABLES_UPDATE, this, [this](const ServerEvent& event) {
        // Updates of other rooms, and updates that do not touch "rooms", are passed over.
        if (event.room->name == cmd && event.params.containsKey("rooms"))
            refill();
    });
    connection().onResponse(*this, AdminCommands::SPECTATE_BATTLES, [this](const ServerObject&) { refill(); });
    // The list then stays as it was: a new connection would not place this screen in the room again.
    SFSConnection& lost = connection();
    // The reference keeps hold of the connection that got the handlers, so they are removed from
    // that one, whatever connection() returns by then.
    lost.on(ServerEvent::CONNECTION_LOST, this, [this, &lost] {
        for (const auto type :
             {ServerEvent::CONNECTION_LOST, ServerEvent::EXTENSION_RESPONSE, ServerEvent::ROOM_VARIABLES_UPDATE})
            lost.off(type, this);
    });
    connection().sendExtensionRequest(AdminCommands::SPECTATE_BATTLES, {{"t", cmd}});

    ListScreen::initialize();
    listLayout_->options.gap = 0;
    list_->setRenderer<BattleItemRenderer>();
}

// Does nothing if the room is unknown or has no "rooms" yet, so the rows shown so far remain.
void SpectateScreen::refill() {
    if (const auto room = connection().getRoomByName(cmd); room && room->variables.containsKey("rooms"))
        list_->setItems(recordsOf<RunningBattle>(room->variables.getArray("rooms")));
}

void SpectateScreen::list_changeHandler() {
    if (const auto battle = takeSelection<RunningBattle>(*list_))
        navigator().runBattle(battle->id, {.cancelable = false, .spectatedUser = player().nickName});
}

void SpectateScreen::onDispose() {
    // The room may be gone or never have been joined, in which case there is nothing to leave.
    if (const auto room = connection().getRoomByName(cmd))
        connection().leaveRoom(room->id);
    ListScreen::onDispose();
}

} // namespace client
