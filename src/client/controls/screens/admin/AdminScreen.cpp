/*
 * Lists the administration tools as a text menu and opens the one that is picked. One table pairs
 * a label with a function that opens the tool. The labels become the list's rows in table order,
 * so the index of the selected row is also the index into the table.
 */
#include "client/controls/screens/admin/AdminScreen.h"

#include "base/Text.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/items/admin/AdminMenuItemRenderer.h"
#include "client/controls/popups/admin/BroadcastMessagePopup.h"
#include "client/controls/popups/admin/RestorePopup.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/screens/admin/OffendsScreen.h"
#include "client/controls/screens/admin/SpectateScreen.h"

namespace client {
namespace {

struct Tool {
    const char* label;
    void (*open)();
};

constexpr Tool TOOLS[] = {
    {"Players", [] { navigator().pushScreen(PLAYERS_SCREEN); }},
    {"Track Issues", [] { navigator().pushScreen(ISSUES_SCREEN); }},
    {"Offends", [] { OffendsScreen::open(0); }},
    {"Push Message", [] { navigator().addPopup(make<BroadcastMessagePopup>()); }},
    {"Restore", [] { navigator().addPopup(make<RestorePopup>()); }},
    {"Spectate Battles", [] { SpectateScreen::open(base::toLower("Spectate Battles")); }},
    {"Search Chat", [] { navigator().pushScreen(SEARCH_CHAT_SCREEN); }},
};

} // namespace

void AdminScreen::initialize() {
    title = "Admin Screen";
    showTileAnimationn = false;
    ListScreen::initialize();
    listLayout_->options.gap = 0;

    std::vector<std::string> labels;
    for (const Tool& tool : TOOLS)
        labels.emplace_back(tool.label);
    list_->setRenderer<AdminMenuItemRenderer>();
    list_->setItems(std::move(labels));
}

void AdminScreen::list_changeHandler() {
    const int index = list_->selectedIndex();
    if (index < 0)
        return;
    // Cleared before the tool opens, so that the same row can be picked again on return. If
    // clearing calls this handler once more, the index is -1 and the check above ends that call.
    list_->setSelectedIndex(-1);
    TOOLS[index].open();
}

} // namespace client
