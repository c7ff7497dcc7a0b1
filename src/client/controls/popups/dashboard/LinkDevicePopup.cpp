/*
 * Handles both ends of moving an account with one popup and one server command. A request without
 * parameters asks for a restore code, and one with "code" redeems it. As the replies share a
 * handler, two flags record which requests are waiting, and `sfs_restoreHandler` sends each reply
 * to `offerCode` or `adoptAccount`. Failures in either half appear on the same label at the
 * bottom.
 */
#include "client/controls/popups/dashboard/LinkDevicePopup.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/CustomButton.h"
#include "client/controls/popups/ConfirmPopup.h"
#include "client/extensions/NativeAbilities.h"
#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/vo/UserData.h"
#include "client/utils/Localizations.h"
#include "core/Player.h"
#include "platform/runtime/Application.h"

#include <utility>

namespace client {
namespace {

constexpr double UNIT = 36;

void copy(const std::string& code) {
    Application::current().clipboard().setText(code);
}

} // namespace

void LinkDevicePopup::initialize() {
    const double w = stageWidth();
    const double h = stageHeight();
    // The popup gets narrower and taller as it opens: on a stage of 1000 by 2000 it goes from 800
    // by 800 to 700 by 1000, centred throughout.
    transitionIn = {.transition = Ease::OutBack,
                    .sourceBound = {0.1 * w, 0.3 * h, 0.8 * w, 0.4 * h},
                    .destinationBound = {0.15 * w, 0.25 * h, 0.7 * w, 0.5 * h}};
    SimplePopup::initialize();
    addOldDevicePart();
    addNewDevicePart();
    errorDisplay_ = add<ShadowLabel>({.color = 0xFF0000, .align = TextAlign::Center, .wordWrap = true, .fontSize = 0.8},
                                     Anchor{.bottom = UNIT, .left = UNIT, .right = UNIT});
    connection().onResponse(*this, SFSCommands::RESTORE,
                            [this](const ServerObject& reply) { sfs_restoreHandler(reply); });
}

void LinkDevicePopup::addOldDevicePart() {
    add<ShadowLabel>({.text = loc("popup_link_old_label")}, Anchor{.top = UNIT, .centerX = 0});
    add<CustomButton>({.label = loc("popup_link_old_button"), .name = "get-code"},
                      Anchor{.top = 3.5 * UNIT, .centerX = 0, .width = 0.7 * width()})
        ->on(Event::TRIGGERED, this, [this] {
            // Set before sending, so that the reply finds the flag up.
            awaitsCode_ = true;
            connection().sendExtensionRequest(SFSCommands::RESTORE);
        });
    add<RTLLabel>(
        {.text = loc("popup_link_old_message"), .align = TextAlign::Center, .wordWrap = true, .fontSize = 0.8},
        Anchor{.top = 8 * UNIT, .left = UNIT, .right = UNIT})
        ->setAlpha(0.7);
}

void LinkDevicePopup::addNewDevicePart() {
    add<ShadowLabel>({.text = loc("popup_link_new_label")}, Anchor::center());
    codeInput_ = add<CustomTextInput>({.prompt = loc("popup_link_new_promp"), .name = "code-input"},
                                      Anchor{.bottom = 8 * UNIT, .left = 2 * UNIT, .right = 2 * UNIT});
    add<CustomButton>({.label = loc("popup_link_new_button"), .name = "redeem"},
                      Anchor{.bottom = 3 * UNIT, .centerX = 0, .width = 0.4 * width()})
        ->on(Event::TRIGGERED, this, &LinkDevicePopup::redeem);
}

void LinkDevicePopup::redeem() {
    // An empty code is refused here, because the flag must go up only for a request that is really
    // sent.
    if (codeInput_->text().empty())
        return errorDisplay_->setText(loc("popup_link_new_invalid"));
    awaitsAccount_ = true;
    connection().sendExtensionRequest(SFSCommands::RESTORE, {{"code", codeInput_->text()}});
}

void LinkDevicePopup::sfs_restoreHandler(const ServerObject& reply) {
    // A bare refusal has neither key, and belongs to whichever request waits.
    const bool answersCode = reply.containsKey("restoreCode") || (awaitsCode_ && !reply.containsKey("id"));
    // `std::exchange` lowers the flag as it tests it, so each request is answered once and a reply
    // nobody waits for is dropped. If both wait and two bare refusals come, the first goes to the
    // code request and the second to the account request.
    if (answersCode && std::exchange(awaitsCode_, false))
        offerCode(reply.getText("restoreCode"));
    else if (!answersCode && std::exchange(awaitsAccount_, false))
        adoptAccount(reply);
}

// An empty code is how a refusal shows here, and nothing is copied then.
void LinkDevicePopup::offerCode(const std::string& code) {
    if (code.empty())
        return errorDisplay_->setText(loc("popup_link_old_error"));
    // Copied at once, so the code is on the clipboard whichever button is chosen next.
    copy(code);
    const auto confirm = make<ConfirmPopup>(loc("popup_link_old_select"), loc("popup_link_old_copy_label"),
                                            loc("popup_link_old_share_label"));
    // The handlers belong to the new popup and hold their own copy of the code, so they do not
    // depend on this one staying open. Copying again restores the code if something else was
    // copied meanwhile.
    confirm->on(Event::SELECT, confirm.get(), [code] {
        copy(code);
        navigator().addLog(loc("popup_link_old_copy"));
    });
    // The decline button carries the share label, so here "cancel" means sharing the code.
    confirm->on(Event::CANCEL, confirm.get(), [code] {
        // Not through `loc`, which would give the code Persian digits.
        const std::string text = Localizations::instance().get("popup_link_old_share_message", {code});
        NativeAbilities::instance().shareText(loc("popup_link_old_share_title"), text);
    });
    navigator().addPopup(confirm);
}

void LinkDevicePopup::adoptAccount(const ServerObject& reply) {
    const UserData::Account account{reply.getInt("id"), reply.getText("password")};
    // Refuses a reply without a usable account, and also the player's own account, for which a
    // reload would change nothing.
    if (account.id <= 0 || account.id == player().id || account.password.empty())
        return errorDisplay_->setText(loc("popup_link_new_invalid"));
    // Adopted before the reload is dispatched, so that the reload starts with the new account.
    UserData::instance().adopt(account);
    // The reload may take the popup off the stage.
    const auto alive = keepAlive();
    appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    close();
}

} // namespace client
