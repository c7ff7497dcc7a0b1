/*
 * Builds both buttons, drops the decline button, widens the other and starts the opening again.
 */
#include "client/controls/popups/MessagePopup.h"

namespace client {

void MessagePopup::initialize() {
    ConfirmPopup::initialize();
    acceptButton_->setWidth(350);
    declineButton_->dispose();
    rejustLayoutByTransitionData();
}

} // namespace client
