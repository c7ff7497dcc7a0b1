#include "client/controls/popups/admin/AdminBanPopup.h"

#include "base/Text.h"
#include "client/controls/switchers/Switcher.h"
#include "client/controls/texts/RTLLabel.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/vo/AdminRecords.h"
#include "core/constants/MessageTypes.h"
#include "core/utils/ChatText.h"

namespace client {
namespace {

/// The length proposed for each ban that the player has had, and for this one.
constexpr int LENGTH_PER_BAN = 12;
constexpr double MESSAGE_HEIGHT = 300;

/// Room for the administrator's own words, and then the evidence.
std::string proposedMessage(const std::vector<Infraction>& infractions) {
    std::string message = "\n\n";
    for (const Infraction& infraction : infractions)
        message += fmt::format("[{}]: {}\n", StrUtils::getDateString(infraction.offendAt / 1000, true),
                               core::ChatText::joinLines(infraction.content, " "));
    return message;
}

std::string modeName(int mode) {
    return loc(fmt::format("popup_ban_mode_{}", mode));
}

} // namespace

AdminBanPopup::AdminBanPopup(int userId)
    : AdminFormPopup(loc("popup_ban_button"), loc("popup_ban_button"), 1160), userId_(userId) {}

void AdminBanPopup::setUp() {
    AdminFormPopup::setUp();
    connection().request(*this, SFSCommands::OFFENDER_DATA_GET, {{"id", userId_}}, [this](const ServerObject& reply) {
        offenderData_ = reply;
        numBans_ = reply.getInt("time");
        showElements();
    });
}

void AdminBanPopup::showElements() {
    if (!offenderData_ || transitionState() != TransitionData::STATE_IN_COMPLETED)
        return;

    const auto who = addLine();
    historyDisplay_ = who->add<RTLLabel>({.align = TextAlign::Center}, Anchor{.width = 260});
    showNumBans();
    idInput_ = addInput(*who, {.name = "id", .digitsOnly = true});
    idInput_->setText(std::to_string(userId_));
    idInput_->setStretch(1);

    const auto how = addLine();
    lengthInput_ = addInput(*how, {.name = "length", .digitsOnly = true});
    lengthInput_->setText(std::to_string((std::int64_t{numBans_} + 1) * LENGTH_PER_BAN));
    lengthInput_->setWidth(160);
    modeSwitcher_ = how->add<Switcher>({.min = 1, .value = 2, .max = 3, .labelStringFactory = modeName});
    modeSwitcher_->setStretch(1);

    // Taller than an input's own height, which would show only the two empty lines that open the proposal: this one
    // shows the first reported message below them too.
    messageInput_ =
        addInput(*container_, {.name = "message", .multiline = true, .textAlign = appModel().align}, MESSAGE_HEIGHT);
    messageInput_->setText(proposedMessage(recordsOf<Infraction>(offenderData_->getArray("infractions"))));
    addErrorLine();

    connection().onResponse(*this, SFSCommands::BAN, [this](const ServerObject& reply) { sfs_banHandler(reply); });
}

void AdminBanPopup::showNumBans() {
    historyDisplay_->setText("سوابق: " + std::to_string(numBans_));
}

void AdminBanPopup::acceptButton_triggeredHandler() {
    if (!idInput_)
        return;
    // The server judges the numbers; what is no number goes as 0.
    const int id = base::parseInt(idInput_->text()).value_or(0);
    const int length = base::parseInt(lengthInput_->text()).value_or(0);
    connection().sendExtensionRequest(
        SFSCommands::BAN,
        {{"id", id}, {"len", length}, {"mode", modeSwitcher_->value()}, {"msg", messageInput_->text()}});
}

void AdminBanPopup::sfs_banHandler(const ServerObject& reply) {
    const int code = reply.getInt("response");
    showError(loc(fmt::format("popup_ban_response_{}", code)));
    if (code == core::MessageTypes::RESPONSE_SUCCEED) {
        ++numBans_;
        showNumBans();
    }
}

} // namespace client
