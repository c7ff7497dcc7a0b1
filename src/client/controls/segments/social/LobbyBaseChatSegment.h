#pragma once

#include "client/controls/segments/social/ChatSegment.h"
#include "platform/wire/ServerObject.h"

namespace client {

class AbstractTouchableListItemRenderer;
class LobbyManager;
struct ChatMessage;

/// The public chat, and the base of the clan's. It shows the messages of a `LobbyManager` and sends to its room; what
/// the player says appears only when the server relays it.
class LobbyBaseChatSegment : public ChatSegment {
public:
    void init() override;
    void enabledChatting(bool value) override;

protected:
    virtual LobbyManager& manager() const;
    virtual void loadData();
    /// Builds the page, or shows the ban of a player who may not chat.
    void manager_readyHandler();
    void showElements() override;
    void chatButton_triggeredHandler() override;
    void sendButton_triggeredHandler() override;
    bool isInvalidMessage(const std::string& message) override;

    void send(ServerObject message);
    /// `options` are locale keys of what may be done about the message.
    void showSimpleListPopup(const ChatMessage& message, const AbstractTouchableListItemRenderer& row,
                             std::vector<std::string> options);

private:
    void askForPhoneState();
    /// Shows the notice too.
    bool isBan();
    const ChatMessage* lastRow() const;
    void manager_updateHandler();
    void chatList_changeHandler();
    void chatList_focusInHandler(const Event& event);
    void buttonsPopup_selectHandler(const std::string& option, const ChatMessage& message);
    void report(const ChatMessage& message);
    void emotesButton_triggeredHandler();
    void emoteToast_changeHandler(const Event& event);

    /// Goes in front of the next text.
    std::string preText_;
    Ref<QorinButton> emotesButton_;
};

} // namespace client
