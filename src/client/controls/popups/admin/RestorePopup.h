#pragma once

#include "client/controls/popups/admin/AdminFormPopup.h"

namespace client {

/// Signs the device in as another account. The stored one is kept unless that login succeeds.
class RestorePopup : public AdminFormPopup {
public:
    RestorePopup() : AdminFormPopup(loc("popup_restore_title"), loc("popup_restore_title"), 800) {}

protected:
    void initialize() override;
    void acceptButton_triggeredHandler() override;

private:
    Ref<CustomTextInput> idInput_;
    Ref<CustomTextInput> passwordInput_;
};

} // namespace client
