#include "client/controls/segments/social/LobbySearchSegment.h"

#include "client/controls/FastList.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/controls/groups/LobbyForm.h"
#include "client/controls/items/social/LobbyItemRenderer.h"
#include "client/controls/popups/social/LobbyDetailsPopup.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

namespace {

constexpr int SEARCH_MODE = 2;
constexpr int MIN_PATTERN = 2;
constexpr int MAX_PATTERN = 16;

} // namespace

void LobbySearchSegment::initialize() {
    Segment::initialize();
    textInput_ = add<CustomTextInput>({.prompt = loc("lobby_name"), .name = "pattern", .maxChars = MAX_PATTERN},
                                      Anchor{.top = 28, .start = 24, .end = 200});
    textInput_->on(TextInput::ENTER, this, &LobbySearchSegment::searchButton_triggeredHandler);

    const auto button = add<QorinButton>({.name = "search"},
                                         Anchor{.top = 28, .end = 24, .width = 160, .height = CustomTextInput::HEIGHT});
    button->setIconTexture(getTexture("search-icon"));
    button->on(Event::TRIGGERED, this, &LobbySearchSegment::searchButton_triggeredHandler);

    list_ = add<FastList>(Anchor{.top = 164, .bottom = 0, .left = 24, .right = 24});
    list_->setLayout<VerticalLayout>({.gap = 5, .padding = {.bottom = 24}, .hAlign = HAlign::Justify});
    list_->setRenderer<LobbyItemRenderer>();
    list_->on(Event::CHANGE, this, &LobbySearchSegment::list_changeHandler);

    // A clan's details are answered under the same name, but without "rooms".
    connection().onResponse(*this, SFSCommands::LOBBY_DATA, [this](const ServerObject& reply) {
        if (!searching_ || !reply.containsKey("rooms"))
            return;
        searching_ = false;
        list_->setItems(LobbyData::listOf(reply.getArray("rooms")));
    });
    if (!connection().lobbyManager->lobby)
        search();
}

void LobbySearchSegment::searchButton_triggeredHandler() {
    if (const auto complaint = checkLobbyTextSize("name", textInput_->text(), MIN_PATTERN, MAX_PATTERN))
        return navigator().addLog(*complaint);
    pattern_ = textInput_->text();
    search();
}

void LobbySearchSegment::search() {
    ServerObject params;
    if (!pattern_.empty())
        params.put("name", pattern_);
    params.put("mode", SEARCH_MODE);
    searching_ = true;
    connection().sendExtensionRequest(SFSCommands::LOBBY_DATA, std::move(params));
}

void LobbySearchSegment::list_changeHandler() {
    const auto* clan = list_->selectedItem<LobbyData>();
    if (!clan)
        return;
    const auto popup = make<LobbyDetailsPopup>(*clan);
    popup->on(Event::CLOSE, this, [this] { setVisible(true); });
    // After a join or a leave the page stays hidden: the social page is about to replace it.
    popup->on(Event::UPDATE, this, [this, popup = popup.get()](const Event& event) {
        popup->off(Event::CLOSE, this);
        popup->off(Event::UPDATE, this);
        bubble(Event::UPDATE, event.data<bool>());
    });
    navigator().addPopup(popup);
    list_->setSelectedIndex(-1);
    // The navigator drops a second popup of a kind, and that one would never close.
    setVisible(pattern_.empty() || !popup->parent());
}

} // namespace client
