#pragma once

#include "client/controls/items/social/chat/LobbyChatItemSegment.h"
#include "platform/toolkit/Label.h"

namespace client {

/// A request to join. Sends "triggered" with the code of the pressed button: `M16_COMMENT_JOIN_ACCEPT`,
/// `M17_COMMENT_JOIN_REJECT`, or `M10_COMMENT_JOINT` to learn who asks.
class LobbyChatItemConfirmSegment : public LobbyChatItemSegment {
public:
    void init() override;
    void commitData(const ChatMessage& message) override;

private:
    Ref<Label> messageDisplay_;
};

} // namespace client
