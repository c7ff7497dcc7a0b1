#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/Label.h"

namespace client {

/// An entry of the administrators' menu, a `std::string`.
class AdminMenuItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<Label> labelDisplay_;
};

} // namespace client
