#include "client/controls/segments/social/LobbyBaseChatSegment.h"

#include "base/Text.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/controls/items/social/chat/LobbyChatItemRenderer.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/popups/social/RowMenu.h"
#include "client/controls/popups/social/SurePopup.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/controls/toasts/EmoteToast.h"
#include "client/events/AndroidEvent.h"
#include "client/extensions/NativeAbilities.h"
#include "client/managers/TimeManager.h"
#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/vo/UserData.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"
#include "core/utils/ChatText.h"
#include "platform/runtime/Application.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace client {

using namespace core::MessageTypes;

namespace {

/// A player whose last row has this many lines must let somebody else speak.
constexpr int FULL_ROW_LINES = 5;
constexpr int QUOTED_CHARS = 20;
constexpr int PHONE_STATE_REQUEST = 1312;

std::string describeBan(const ServerObject& ban) {
    return loc("lobby_banned", {StrUtils::toTimeFormat(ban.getInt("until"))});
}

void explainRefusal(const Event& event) {
    const auto& reply = event.data<ServerObject>();
    navigator().addLog(reply.containsKey("ban") ? describeBan(reply.getObject("ban")) : loc("lobby_message_refused"));
}

std::string replyPrefix(const ChatMessage& message) {
    // The quotation ends at any line break, so that a reply never takes more than one line for it.
    const std::string_view lastLine = core::ChatText::lastLine(message.text);
    return fmt::format("@{}: {}... :\n", message.sender, base::utf16Prefix(lastLine, QUOTED_CHARS));
}

} // namespace

LobbyManager& LobbyBaseChatSegment::manager() const {
    Ref<LobbyManager>& manager = connection().publicLobbyManager;
    if (!manager)
        manager = make<LobbyManager>(/*isPublic*/ true);
    return *manager;
}

void LobbyBaseChatSegment::init() {
    if (initializeStarted)
        return;
    ChatSegment::init();
    loadData();
}

void LobbyBaseChatSegment::loadData() {
    std::string imei;
    if (appModel().platform == AppModel::PLATFORM_ANDROID) {
        imei = NativeAbilities::instance().deviceInfo().value_or(DeviceInfo{}).imei;
        if (imei.empty())
            return askForPhoneState();
    }
    if (isBan())
        return;
    if (manager().isReady)
        return showElements();
    manager().once(Event::READY, this, &LobbyBaseChatSegment::manager_readyHandler);
    manager().joinToPublic(imei);
}

void LobbyBaseChatSegment::askForPhoneState() {
    const auto question = make<ConfirmPopup>(loc("lobby_imei_confirm"));
    question->on(Event::SELECT, this, [this] {
        NativeAbilities& device = NativeAbilities::instance();
        device.once(AndroidEvent::PERMISSION_REQUEST, this, [this](const Event& result) {
            if (result.data<std::string>().find("READ_PHONE_STATE") != std::string::npos)
                loadData();
        });
        device.requestPermission("android.permission.READ_PHONE_STATE", PHONE_STATE_REQUEST);
    });
    for (const auto refusal : {Event::CANCEL, ClosableLayout::ONLY_CLOSE})
        question->on(refusal, this, [this] { bubble(Event::UPDATE); });
    navigator().addPopup(question);
}

void LobbyBaseChatSegment::manager_readyHandler() {
    if (!isBan() && manager().lobby)
        showElements();
}

bool LobbyBaseChatSegment::isBan() {
    const ServerObject& ban = appModel().loadingManager->serverData.getObject("ban");
    if (ban.getInt("mode") <= 1)
        return false;
    const auto notice = add<LayoutGroup>(Anchor{.left = 64, .right = 64, .centerY = 0});
    notice->setLayout<VerticalLayout>({.gap = 32, .hAlign = HAlign::Justify});
    notice->add<ShadowLabel>({.text = describeBan(ban), .align = TextAlign::Center, .wordWrap = true});
    notice->add<RTLLabel>({.text = ban.getText("message"), .align = TextAlign::Center, .wordWrap = true});
    return true;
}

void LobbyBaseChatSegment::showElements() {
    ChatSegment::showElements();
    emotesButton_ = addFooterButton("emotes", "socials/icon-emote", {.right = footerSize + 2 * padding});
    emotesButton_->on(Event::TRIGGERED, this, &LobbyBaseChatSegment::emotesButton_triggeredHandler);

    chatList_->setRenderer<LobbyChatItemRenderer>();
    chatList_->setItems(manager().messages);
    chatList_->on(Event::CHANGE, this, &LobbyBaseChatSegment::chatList_changeHandler);
    chatList_->on(LobbyChatItemRenderer::FOCUS_IN, this, &LobbyBaseChatSegment::chatList_focusInHandler);
    manager().on(Event::UPDATE, this, &LobbyBaseChatSegment::manager_updateHandler);
    manager().on(Event::ERROR, this, &explainRefusal);
    // The page that takes this one's place asks for the room again, and learns why.
    manager().on(Event::CLOSE, this, [this] {
        navigator().addLog(loc("lobby_public_closed"));
        bubble(Event::UPDATE);
    });
}

void LobbyBaseChatSegment::enabledChatting(bool value) {
    ChatSegment::enabledChatting(value);
    // The input runs across the footer, under this button.
    emotesButton_->setVisible(!value);
}

const ChatMessage* LobbyBaseChatSegment::lastRow() const {
    const auto& rows = *manager().messages;
    return rows.empty() ? nullptr : &rows.at(rows.size() - 1);
}

void LobbyBaseChatSegment::manager_updateHandler() {
    const int ownRequest = manager().getMyRequestBattleIndex();
    setButtonsEnabled(ownRequest == -1);
    // The locked list cannot be scrolled, so later rows must not push the button that withdraws the request out of
    // view.
    if (ownRequest >= 0)
        chatList_->scrollToIndex(ownRequest);
    // In the background nobody reads what comes.
    if (Application::current().frameRate() < 1)
        return;
    // The server's second may have turned before ours.
    const ChatMessage* last = lastRow();
    UserData::instance().lastLobbeyMessageTime = std::max(timeManager().now(), last ? last->time : 0);
    if (autoScroll_ && ownRequest < 0)
        scrollToEnd();
}

void LobbyBaseChatSegment::chatList_changeHandler() {
    const auto* selected = chatList_->selectedItem<ChatMessage>();
    if (!selected)
        return;
    const ChatMessage& row = *selected;
    const int myRequest = manager().getMyRequestBattleId();
    if (row.kind != M30_FRIENDLY_BATTLE || (myRequest > -1 && myRequest != row.battleId))
        return;
    if (row.battleState == ChatMessage::REQUESTED)
        send({{"m", M30_FRIENDLY_BATTLE}, {"bid", row.battleId}, {"st", row.battleState}});
    else if (row.battleState == ChatMessage::RUNNING)
        navigator().runBattle(0, {.cancelable = false, .spectatedUser = row.sender, .friendlyMode = 1});
}

void LobbyBaseChatSegment::chatList_focusInHandler(const Event& event) {
    const auto& row = *event.data<LobbyChatItemRenderer*>();
    const ChatMessage& message = row.item<ChatMessage>();
    if (buttonsEnabled() && message.kind == M0_TEXT && message.senderId != player().id)
        showSimpleListPopup(message, row, {"lobby_report", "lobby_profile", "lobby_reply"});
}

void LobbyBaseChatSegment::showSimpleListPopup(const ChatMessage& message, const AbstractTouchableListItemRenderer& row,
                                               std::vector<std::string> options) {
    showRowMenu(row, std::move(options), boundsOnStage())
        ->on(Event::SELECT, this,
             [this, message](const Event& choice) { buttonsPopup_selectHandler(choice.data<std::string>(), message); });
}

void LobbyBaseChatSegment::buttonsPopup_selectHandler(const std::string& option, const ChatMessage& message) {
    if (option == "lobby_report") {
        const auto question = make<SurePopup>();
        question->on(Event::SELECT, this, [this, message] { report(message); });
        navigator().addPopup(question);
    } else if (option == "lobby_reply") {
        chatButton_triggeredHandler();
        preText_ = replyPrefix(message);
    } else {
        ProfilePopup::User user{.id = message.senderId, .name = message.sender};
        if (const LobbyManager& room = manager(); !room.isPublic && room.lobby) {
            user.clanName = room.lobby->name;
            user.clanEmblem = room.emblem;
        }
        navigator().addPopup(make<ProfilePopup>(std::move(user)));
    }
}

void LobbyBaseChatSegment::report(const ChatMessage& message) {
    const auto showVerdict = [](const ServerObject& reply) {
        navigator().addLog(loc(fmt::format("lobby_report_response_{}", reply.getInt("response"))));
    };
    connection().request(*this, SFSCommands::LOBBY_REPORT,
                         {{"t", message.text}, {"i", message.senderId}, {"u", message.time}}, showVerdict,
                         manager().lobby.get());
}

void LobbyBaseChatSegment::chatButton_triggeredHandler() {
    ChatSegment::chatButton_triggeredHandler();
    preText_.clear();
}

void LobbyBaseChatSegment::sendButton_triggeredHandler() {
    const std::string text = core::ChatText::withoutControls(chatTextInput_->text());
    if (isInvalidMessage(text))
        return;
    send({{"t", std::exchange(preText_, {}) + StrUtils::getSimpleString(text)}});
    chatTextInput_->setText("");
}

bool LobbyBaseChatSegment::isInvalidMessage(const std::string& message) {
    if (ChatSegment::isInvalidMessage(message))
        return true;
    const ChatMessage* last = lastRow();
    if (!last || last->senderId != player().id || core::ChatText::countLines(last->text) < FULL_ROW_LINES)
        return false;
    navigator().addLog(loc("lobby_message_limit"));
    return true;
}

void LobbyBaseChatSegment::emotesButton_triggeredHandler() {
    if (isInvalidMessage("emote"))
        return;
    const auto picker = make<EmoteToast>();
    picker->once(Event::CHANGE, this, &LobbyBaseChatSegment::emoteToast_changeHandler);
    navigator().addToast(picker);
}

void LobbyBaseChatSegment::emoteToast_changeHandler(const Event& event) {
    send({{"m", M51_EMOTE}, {"e", event.data<int>()}, {"i", player().id}, {"s", player().nickName}});
}

void LobbyBaseChatSegment::send(ServerObject message) {
    connection().sendExtensionRequest(SFSCommands::LOBBY_PUBLIC_MESSAGE, std::move(message), manager().lobby.get());
}

} // namespace client
