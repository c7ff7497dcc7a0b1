/*
 * Fetches the ban records of one player when the screen starts and lists them, with the player's
 * id handed over by a callback at the push because both the title and the request need it.
 */
#include "client/controls/screens/admin/BanndsScreen.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/items/TakeSelection.h"
#include "client/controls/items/admin/BanMessageItemRenderer.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/AdminRecords.h"

namespace client {

void BanndsScreen::open(int target) {
    // The cast holds as long as BANNEDS_SCREEN is the id of a BanndsScreen.
    navigator().pushScreen(BANNEDS_SCREEN,
                           [target](Screen& screen) { static_cast<BanndsScreen&>(screen).target = target; });
}

void BanndsScreen::initialize() {
    title = fmt::format("Ban messages of {}", target);
    ListScreen::initialize();
    list_->setRenderer<BanMessageItemRenderer>();
    connection().request(*this, SFSCommands::BANNED_DATA_GET, {{"id", target}}, [this](const ServerObject& reply) {
        list_->setItems(recordsOf<BanRecord>(reply.getArray("data")));
    });
}

void BanndsScreen::list_changeHandler() {
    // Without a selected record there is nothing to take, and no popup opens.
    if (const auto ban = takeSelection<BanRecord>(*list_))
        navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = ban->id, .name = ban->name}));
}

} // namespace client
