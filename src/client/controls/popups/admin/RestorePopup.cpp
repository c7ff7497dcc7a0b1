/*
 * Collects an id and a password, leaves them as the login candidate and forces a reload to try
 * them.
 */
#include "client/controls/popups/admin/RestorePopup.h"

#include "base/Text.h"
#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "client/models/vo/UserData.h"

namespace client {

void RestorePopup::initialize() {
    AdminFormPopup::initialize();
    idInput_ = addInput(*container_, {.prompt = "id", .name = "account", .digitsOnly = true});
    passwordInput_ = addInput(*container_, {.prompt = "pass", .name = "password"});
    passwordInput_->setMasked(true);
    addErrorLine();
}

void RestorePopup::acceptButton_triggeredHandler() {
    if (idInput_->text().empty() || passwordInput_->text().empty())
        return showError(loc("popup_select_inputs_size"));
    // Parsed before anything is stored, so a text that gives no number leaves the candidate as it
    // was.
    const std::optional<int> id = base::parseInt(idInput_->text());
    if (!id)
        return showError("The id must be a number.");

    // The candidate must be in place before the reload is dispatched, since the reload is what
    // puts it to use.
    UserData::instance().candidate = {*id, passwordInput_->text()};
    appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    AdminFormPopup::acceptButton_triggeredHandler();
}

} // namespace client
