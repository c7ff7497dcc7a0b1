#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"

namespace client {

/// An `InboxMessage` in a balloon: on the right, and with a tick once delivered, when the account `myId` wrote it.
class InboxChatItemRenderer : public AbstractTouchableListItemRenderer {
public:
    explicit InboxChatItemRenderer(int myId) : myId_(myId) {}

protected:
    void initialize() override;
    void commitData() override;

private:
    const int myId_;
    Ref<ImageLoader> balloon_;
    Ref<ImageLoader> statusDisplay_;
    Ref<Label> messageDisplay_;
    Ref<Label> dateDisplay_;
};

} // namespace client
