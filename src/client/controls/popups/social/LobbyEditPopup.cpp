/*
 * Lets the player edit a clan in a form and sends the server just the fields that differ. The save
 * button has the form check its texts first; if that fails, nothing is sent and the popup stays
 * open.
 */
#include "client/controls/popups/social/LobbyEditPopup.h"

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/groups/LobbyForm.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"

namespace client {

namespace {

// A field goes in under its short key only if its value changed. If `minPoint` goes from 100 to
// 200 and the rest stays, the result is {"min": 200}.
ServerObject changesBetween(const LobbyData& before, const LobbyData& now) {
    ServerObject changes;
    const auto compare = [&](std::string_view key, auto LobbyData::*field) {
        if (now.*field != before.*field)
            changes.put(key, now.*field);
    };
    compare("max", &LobbyData::maxMembers);
    compare("min", &LobbyData::minPoint);
    compare("pri", &LobbyData::privacy);
    compare("pic", &LobbyData::emblem);
    compare("bio", &LobbyData::bio);
    return changes;
}

} // namespace

void LobbyEditPopup::initialize() {
    title = loc("lobby_edit_label");
    // Centring leaves 48 free on either side: on a stage 1080 wide the popup is 984 wide.
    transitionIn = TransitionData::growInto(centeredOnStage(stageWidth() - 96, 1210));
    SimpleHeaderPopup::initialize();
}

void LobbyEditPopup::showElements() {
    form_ = add<LobbyForm>(roomData_, Anchor{.top = 160, .left = padding_, .right = padding_});
    const auto button = add<QorinButton>({.label = loc("lobby_edit"), .name = "save"},
                                         Anchor{.bottom = 48, .centerX = 0, .width = 340, .height = 120});
    button->on(Event::TRIGGERED, this, &LobbyEditPopup::updateButton_triggeredHandler);
    on(Event::CLOSE, this, [this, button] {
        form_->dispose();
        button->dispose();
    });
}

void LobbyEditPopup::updateButton_triggeredHandler() {
    if (!form_->checkTexts())
        return;
    LobbyManager& clan = *connection().lobbyManager;
    connection().sendExtensionRequest(SFSCommands::LOBBY_EDIT, changesBetween(roomData_, form_->value()),
                                      clan.lobby.get());
    // Requested after the edit has been sent; the other way round, the reply could still hold the
    // old values.
    clan.requestData(/*broadcast*/ true, /*skipMessages*/ true);
    close();
}

} // namespace client
