/*
 * Tells a banned player the remaining time and the reason, opens a protest mail on request, and
 * ends the application on closing.
 */
#include "client/controls/popups/dashboard/BanPopup.h"

#include "base/Text.h"
#include "client/Run.h"
#include "client/themes/MainTheme.h"
#include "client/utils/Utils.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Desktop.h"
#include "platform/wire/Digest.h"

namespace client {
namespace {

std::string timeLeft(const ServerObject& ban) {
    // Clamped before the cast: a negative value becomes 0, and one beyond the range of `int`
    // becomes its maximum instead of wrapping round.
    const auto seconds = std::clamp<std::int64_t>(ban.getLong("until"), 0, std::numeric_limits<int>::max());
    return StrUtils::toTimeFormat(static_cast<int>(seconds));
}

} // namespace

BanPopup::BanPopup(const ServerObject& ban)
    : ConfirmPopup(loc("popup_ban_title", {timeLeft(ban)}), loc("popup_ban_protest"), loc("close_button")),
      reason_(ban.getText("message")) {
    // Closing ends the application, so a stray tap beside the popup must not count as closing.
    closeOnOverlay = false;
}

void BanPopup::initialize() {
    transitionIn = {.sourceBound = {40, 450, stageWidth() - 80, stageHeight() - 900},
                    .destinationBound = {40, 500, stageWidth() - 80, stageHeight() - 1000}};
    ConfirmPopup::initialize();
    container_->add<RTLLabel>({.text = reason_ + "\n" + loc("popup_ban_message"),
                               .color = MainTheme::PRIMARY_TEXT_COLOR,
                               .align = TextAlign::Justify,
                               .wordWrap = true,
                               .lastAlign = TextAlign::Center,
                               .fontSize = 0.6});
}

void BanPopup::acceptButton_triggeredHandler() {
    // Whoever reads the id itself can have the account. The server knows the device by this digest.
    const std::string subject = fmt::format("ban(udid:{})", digestOf(Utils::getDeviceId()));
    // The link is opened before the base handles the button, because any close on the way would
    // end the application. The subject is encoded since it holds parentheses and a colon.
    services().desktop->openLink(
        fmt::format("mailto:{}?subject={}", settings().supportAddress, base::percentEncode(subject)));
    ConfirmPopup::acceptButton_triggeredHandler();
}

// The exit sits here and not in the buttons' handlers, so each path that closes the popup leads to
// it, whatever `dispose` says.
void BanPopup::close(bool dispose) {
    ConfirmPopup::close(dispose);
    Application::current().exit();
}

} // namespace client
