#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/Label.h"

namespace client {

/// A `BanRecord`, in red while the ban lasts.
class BanMessageItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<Label> summaryDisplay_;
    Ref<Label> messageDisplay_;
};

} // namespace client
