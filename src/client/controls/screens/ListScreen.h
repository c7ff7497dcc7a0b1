#pragma once

#include "client/controls/screens/SimpleScreen.h"
#include "platform/toolkit/List.h"

namespace client {

/// A screen that is one list, which scrolls beneath the title and the back button.
class ListScreen : public SimpleScreen {
protected:
    void initialize() override;
    virtual void list_changeHandler() {}

    Ref<List> list_;
    /// The list's, for as long as it has no other.
    VerticalLayout* listLayout_ = nullptr;
};

} // namespace client
