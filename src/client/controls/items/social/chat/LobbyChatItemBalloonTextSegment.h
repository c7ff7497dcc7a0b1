#pragma once

#include "client/controls/items/social/chat/LobbyChatItemBalloonSegment.h"

namespace client {

class LobbyChatItemBalloonTextSegment : public LobbyChatItemBalloonSegment {
public:
    /// How a player's words look in every chat: dark on the own balloon, light on the others'.
    static TextFormat textFormat(bool itsMe);

    void init() override;
    void commitData(const ChatMessage& message) override;

private:
    Ref<Label> messageDisplay_;
};

} // namespace client
