#pragma once

#include "client/controls/items/social/chat/LobbyChatItemSegment.h"
#include "platform/toolkit/Button.h"

namespace client {

/// A friendly battle. Its button only says what a tap on the row does.
class LobbyChatItemBattleSegment : public LobbyChatItemSegment {
public:
    void init() override;
    void commitData(const ChatMessage& message) override;

private:
    Ref<Label> messageDisplay_;
    Ref<Button> actionButton_;
};

} // namespace client
