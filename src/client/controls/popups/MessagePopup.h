#pragma once

#include "client/controls/popups/ConfirmPopup.h"

namespace client {

/// A message with only the accept button.
class MessagePopup : public ConfirmPopup {
public:
    explicit MessagePopup(std::string message, std::string acceptLabel = loc("popup_ok_label"))
        : ConfirmPopup(std::move(message), std::move(acceptLabel)) {}

protected:
    void initialize() override;
};

} // namespace client
