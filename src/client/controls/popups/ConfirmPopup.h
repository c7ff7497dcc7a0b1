#pragma once

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/popups/SimplePopup.h"
#include "client/controls/texts/RTLLabel.h"

namespace client {

/// A question with two buttons, named "accept" and "decline". Sends "select" or "cancel" before it closes, and
/// neither when it is dismissed. The default box grows only for a message that does not fit it.
class ConfirmPopup : public SimplePopup {
public:
    /// A label that is not given is the usual one.
    explicit ConfirmPopup(std::string message, std::optional<std::string> acceptLabel = {},
                          std::optional<std::string> declineLabel = {});

    /// All are read when the popup is initialised.
    std::string message;
    std::string acceptLabel;
    std::string declineLabel;
    std::string_view acceptStyle;
    std::string_view declineStyle;

protected:
    void initialize() override;
    /// An override validates or sends a command first, and calls this one to finish.
    virtual void acceptButton_triggeredHandler();
    virtual void decline_triggeredHandler();

    /// A column that holds the message; subclasses add their inputs to it.
    Ref<LayoutGroup> container_;
    Ref<RTLLabel> messageDisplay_;
    Ref<LayoutGroup> buttonContainer_;
    Ref<Button> declineButton_;
    Ref<QorinButton> acceptButton_;
};

} // namespace client
