/*
 * Looks up accounts and opens the profile of the one that is tapped. The base class checks the
 * length of the pattern and calls search(), which turns the first character into the kind of
 * query. The hits are shown in the order in which the reply lists them.
 */
#include "client/controls/screens/admin/SearchPlayersScreen.h"

#include "base/Text.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/items/TakeSelection.h"
#include "client/controls/items/admin/PlayersItemRenderer.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/AdminRecords.h"

namespace client {
namespace {

// Exactly one key is sent: "#AB12" gives tag "AB12", "!1024" gives id 1024, and other text is a
// name. The prefix counts towards the base class's limit of 3, so "!12" is just long enough.
ServerObject queryOf(const std::string& pattern) {
    if (pattern.starts_with('#'))
        return {{"tag", pattern.substr(1)}};
    // Text that is no number, as in "!abc", becomes id 0.
    if (pattern.starts_with('!'))
        return {{"id", base::parseInt(pattern.substr(1)).value_or(0)}};
    return {{"name", pattern}};
}

} // namespace

void SearchPlayersScreen::initialize() {
    title = "Players";
    showTileAnimationn = false;
    SearchScreen::initialize();
    textInput_->setPrompt("نام  |  آیدی(!)  |  تگ(#)");
    list_->setRenderer<PlayersItemRenderer>();
    list_->setItems(result_);
}

void SearchPlayersScreen::search(const std::string& pattern) {
    ask(AdminCommands::PLAYERS_GET, queryOf(pattern),
        [this](const ServerObject& reply) { result_->assign(recordsOf<PlayerHit>(reply.getArray("players"))); });
}

void SearchPlayersScreen::list_changeHandler() {
    if (const auto hit = takeSelection<PlayerHit>(*list_))
        navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = hit->id, .name = hit->name}));
}

} // namespace client
