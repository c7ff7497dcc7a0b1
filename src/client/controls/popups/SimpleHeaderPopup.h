#pragma once

#include "client/controls/popups/SimplePopup.h"
#include "client/controls/texts/ShadowLabel.h"
#include "platform/toolkit/Button.h"

namespace client {

/// The base of the larger popups: a header with a title and a close button, over a darker backdrop.
class SimpleHeaderPopup : public SimplePopup {
public:
    /// Both are read when the popup is initialised.
    std::string title;
    bool hasCloseButton = true;

protected:
    void initialize() override;
    void transitionInCompleted() override;

    Ref<Button> closeButton_;
    Ref<ShadowLabel> titleDisplay_;
};

} // namespace client
