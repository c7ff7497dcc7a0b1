#pragma once

#include "client/controls/items/social/chat/LobbyChatItemSegment.h"
#include "platform/toolkit/Label.h"

namespace client {

/// One line about something that has happened in the clan.
class LobbyChatItemCommentSegment : public LobbyChatItemSegment {
public:
    void init() override;
    void commitData(const ChatMessage& message) override;

private:
    Ref<Label> labelDisplay_;
};

} // namespace client
