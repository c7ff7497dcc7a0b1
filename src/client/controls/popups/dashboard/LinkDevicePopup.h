#pragma once

#include "client/controls/popups/SimplePopup.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/controls/texts/RTLLabel.h"
#include "platform/wire/ServerObject.h"

namespace client {

/// Moves an account between devices: on the old one "get-code" fetches a restore code, and on the new one "redeem"
/// trades the code in "code-input" for the account and reloads into it.
class LinkDevicePopup : public SimplePopup {
protected:
    void initialize() override;

private:
    void addOldDevicePart();
    void addNewDevicePart();
    void redeem();
    void sfs_restoreHandler(const ServerObject& reply);
    void offerCode(const std::string& code);
    void adoptAccount(const ServerObject& reply);

    Ref<CustomTextInput> codeInput_;
    Ref<RTLLabel> errorDisplay_;
    /// Both requests go under one name, and may be under way together.
    bool awaitsCode_ = false;
    bool awaitsAccount_ = false;
};

} // namespace client
