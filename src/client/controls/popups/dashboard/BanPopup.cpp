#include "client/controls/popups/dashboard/BanPopup.h"

#include "base/Text.h"
#include "client/Run.h"
#include "client/utils/Utils.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Desktop.h"
#include "platform/wire/Digest.h"

namespace client {
namespace {

std::string timeLeft(const ServerObject& ban) {
    const auto seconds = std::clamp<std::int64_t>(ban.getLong("until"), 0, std::numeric_limits<int>::max());
    return StrUtils::toTimeFormat(static_cast<int>(seconds));
}

} // namespace

BanPopup::BanPopup(const ServerObject& ban)
    : ConfirmPopup(loc("popup_ban_title", {timeLeft(ban)}), loc("popup_ban_protest"), loc("close_button")),
      reason_(ban.getText("message")) {
    closeOnOverlay = false;
}

void BanPopup::initialize() {
    const double height = std::max(700.0, stageHeight() - 1000);
    transitionIn = {.sourceBound = centeredOnStage(stageWidth() - 80, height + 100),
                    .destinationBound = centeredOnStage(stageWidth() - 80, height)};
    ConfirmPopup::initialize();
    // Apart, since the reason may be in another language and run the other way.
    for (const std::string& text : {reason_, loc("popup_ban_message")})
        container_->add<RTLLabel>({.text = text, .align = TextAlign::Center, .wordWrap = true, .fontSize = 0.7});
}

void BanPopup::acceptButton_triggeredHandler() {
    // Whoever reads the id itself can have the account. The server knows the device by this digest.
    const std::string subject = fmt::format("ban(udid:{})", digestOf(Utils::getDeviceId()));
    services().desktop->openLink(
        fmt::format("mailto:{}?subject={}", settings().supportAddress, base::percentEncode(subject)));
    ConfirmPopup::acceptButton_triggeredHandler();
}

void BanPopup::close(bool dispose) {
    ConfirmPopup::close(dispose);
    Application::current().exit();
}

} // namespace client
