#pragma once

#include "client/controls/segments/social/LobbyBaseChatSegment.h"

namespace client {

class LobbyHeader;

/// The chat of the player's clan, with the clan's banner, its join requests and its friendly battles.
class LobbyChatSegment : public LobbyBaseChatSegment {
public:
    void enabledChatting(bool value) override;
    void setButtonsEnabled(bool value) override;

protected:
    LobbyManager& manager() const override;
    void loadData() override;
    void showElements() override;
    void scrollChatList(double changes) override;

private:
    void chatList_triggeredHandler(const Event& event);
    void battleButton_triggeredHandler();
    void battleModePopup_selectHandler(const Event& event);
    void manager_triggerHandler();

    Ref<LobbyHeader> header_;
    Ref<QorinButton> battleButton_;
};

} // namespace client
