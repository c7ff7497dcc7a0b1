#pragma once

#include "client/controls/popups/ConfirmPopup.h"
#include "client/controls/texts/CustomTextInput.h"

namespace client {

/// Asks for a nickname in the input "name-input": a guest's first, which cannot be put off, or a new one, for gems.
/// Sends "complete" once the player has it.
class SelectNamePopup : public ConfirmPopup {
public:
    SelectNamePopup();

protected:
    void initialize() override;
    void acceptButton_triggeredHandler() override;

private:
    void addInput();
    void textInput_changeHandler();
    void setWaiting(bool waiting);
    void sfs_responseHandler(int response);
    void complete();
    void sendToShop();
    void showError(int code);

    const bool isGuest_;
    const int price_;
    /// While a name is with the server the popup neither sends another nor lets the player leave.
    bool waiting_ = false;
    Ref<CustomTextInput> textInput_;
    Ref<RTLLabel> errorDisplay_;
};

} // namespace client
