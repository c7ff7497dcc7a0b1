#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/Label.h"

namespace client {

/// A `ChatHit`: who wrote what, when, and in which clan.
class SearchChatItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<Label> senderDisplay_;
    Ref<Label> dateDisplay_;
    Ref<Label> messageDisplay_;
};

} // namespace client
