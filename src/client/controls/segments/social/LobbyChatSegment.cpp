#include "client/controls/segments/social/LobbyChatSegment.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/controls/headers/LobbyHeader.h"
#include "client/controls/items/social/chat/LobbyChatItemRenderer.h"
#include "client/controls/popups/social/FriendlyBattleModePopup.h"
#include "client/managers/TimeManager.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/UserData.h"
#include "client/themes/MainTheme.h"
#include "core/constants/MessageTypes.h"

#include <algorithm>

namespace client {

using namespace core::MessageTypes;

LobbyManager& LobbyChatSegment::manager() const {
    return *connection().lobbyManager;
}

void LobbyChatSegment::loadData() {
    // Data that is there already opens the chat as it stands; only data that comes later is put to the ban test.
    if (manager().isReady) {
        if (manager().lobby)
            showElements();
    } else
        manager().once(Event::READY, this, [this] { manager_readyHandler(); });
}

void LobbyChatSegment::showElements() {
    LobbyBaseChatSegment::showElements();
    // The banner slides out over the page's upper edge.
    setClipContent(true);
    header_ = add<LobbyHeader>(Anchor{.left = 0, .right = 0});
    header_->setName("clan-header");
    chatLayout_->options.padding.top = LobbyHeader::HEIGHT;

    battleButton_ = addFooterButton("clan-battle", "socials/icon-battle", {.left = padding});
    battleButton_->setStyleName(MainTheme::STYLE_BUTTON_SMALL_HILIGHT);
    battleButton_->on(Event::TRIGGERED, this, &LobbyChatSegment::battleButton_triggeredHandler);

    chatList_->on(LobbyChatItemRenderer::ROOT_CREATED, this, &LobbyChatSegment::chatList_triggeredHandler);
    manager().on(Event::TRIGGERED, this, &LobbyChatSegment::manager_triggerHandler);
    // After a change of clan the stored rows may come later than the page.
    manager().on(Event::READY, this, [this] {
        if (autoScroll_)
            scrollToEnd();
    });
    UserData::instance().lastLobbeyMessageTime = timeManager().now();
    UserData::instance().save();
}

void LobbyChatSegment::scrollChatList(double changes) {
    LobbyBaseChatSegment::scrollChatList(changes);
    header_->setY(std::clamp(header_->y() + changes, -LobbyHeader::HEIGHT, 0.0));
}

void LobbyChatSegment::enabledChatting(bool value) {
    LobbyBaseChatSegment::enabledChatting(value);
    battleButton_->setVisible(!value);
}

void LobbyChatSegment::setButtonsEnabled(bool value) {
    LobbyBaseChatSegment::setButtonsEnabled(value);
    header_->setTouchable(value);
    battleButton_->setEnabled(value);
}

void LobbyChatSegment::chatList_triggeredHandler(const Event& event) {
    const auto [row, code] = event.data<LobbyChatItemRenderer::Answer>();
    const ChatMessage& request = row->item<ChatMessage>();
    if (code == M10_COMMENT_JOINT)
        showSimpleListPopup(ChatMessage({{"i", request.otherId}, {"s", request.other}}), *row, {"lobby_profile"});
    else if (isConfirm(request.kind))
        send(ServerObject(request.record).put("pr", code));
}

void LobbyChatSegment::battleButton_triggeredHandler() {
    const auto popup = make<FriendlyBattleModePopup>();
    popup->once(Event::SELECT, this, &LobbyChatSegment::battleModePopup_selectHandler);
    navigator().addPopup(popup);
    scrollToEnd();
}

void LobbyChatSegment::battleModePopup_selectHandler(const Event& event) {
    // At once, not a moment later: the local server's refusal may come first, and its unlocking would be undone.
    setButtonsEnabled(false);
    ServerObject request{{"m", M30_FRIENDLY_BATTLE}, {"st", int{ChatMessage::REQUESTED}}};
    if (event.data<int>() == 1)
        request.put("bt", true);
    send(std::move(request));
}

void LobbyChatSegment::manager_triggerHandler() {
    setButtonsEnabled(true);
    navigator().runBattle(0, {.cancelable = false, .friendlyMode = 1});
}

} // namespace client
