#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/Label.h"

namespace client {

/// An `InboxThread`: the other party, the last message and its age.
class InboxThreadItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<Label> senderDisplay_;
    Ref<Label> dateDisplay_;
    Ref<Label> messageDisplay_;
};

} // namespace client
