#pragma once

#include "client/controls/popups/ConfirmPopup.h"
#include "client/themes/MainTheme.h"

namespace client {

/// Asks before something that cannot be taken back: here agreeing is the red button.
class SurePopup : public ConfirmPopup {
public:
    explicit SurePopup(std::string_view messageKey = "popup_sure_label", std::string_view acceptKey = "popup_yes_label")
        : ConfirmPopup(loc(messageKey), loc(acceptKey)) {
        acceptStyle = MainTheme::STYLE_BUTTON_SMALL_DANGER;
        declineStyle = MainTheme::STYLE_BUTTON_SMALL_NEUTRAL;
    }
};

} // namespace client
