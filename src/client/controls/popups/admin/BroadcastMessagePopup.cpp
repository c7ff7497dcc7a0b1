/*
 * Builds a form for an inbox message, checks it and sends it to the server. The inputs are read
 * only when the accept button is triggered, and the receivers' text is then turned into a list of
 * ids. The answer comes back through a handler tied to the popup, which reports the delivered
 * count on the form's message line and tells listeners.
 */
#include "client/controls/popups/admin/BroadcastMessagePopup.h"

#include "base/Text.h"
#include "client/controls/switchers/Switcher.h"
#include "client/controls/texts/RTLLabel.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/InboxThread.h"
#include "core/constants/MessageTypes.h"

namespace client {
namespace {

/// One id for each piece between commas; a piece that is no number stands for 0.
ServerArray parseIds(std::string_view text) {
    // Pieces are trimmed first, so "12, ab,7" gives 12, 0 and 7. The 0 keeps its place in the
    // list, and nothing is dropped or reported.
    ServerArray ids;
    for (const std::string& piece : base::split(text, ","))
        ids.add(base::parseInt(base::trim(piece)).value_or(0));
    return ids;
}

// The step equals `max`, so the switcher has two positions, 0 and `max`, with nothing between
// them.
Ref<Switcher> addSwitcher(LayoutGroup& line, const std::string& name, int max) {
    const auto switcher = line.add<Switcher>({.min = 0, .value = 0, .max = max, .stepInterval = max});
    switcher->setName(name);
    switcher->setStretch(1);
    return switcher;
}

} // namespace

void BroadcastMessagePopup::initialize() {
    AdminFormPopup::initialize();
    messageInput_ = addInput(*container_, {.prompt = "Insert Message", .name = "message", .multiline = true}, 200);
    dataInput_ = addInput(*container_, {.prompt = "Insert data", .name = "data"}, 100);
    dataInput_->setText(data_);
    receiversInput_ = addInput(*container_, {.prompt = "Recievers", .name = "receivers"}, 300);
    receiversInput_->setText(receivers_);
    const auto switchers = addLine();
    typeSwitcher_ = addSwitcher(*switchers, "type", core::MessageTypes::M50_URL);
    pushSwitcher_ = addSwitcher(*switchers, "push", 1);
    addErrorLine();

    // Registered after `addErrorLine`, because the handler writes to that label.
    connection().onResponse(*this, SFSCommands::INBOX_BROADCAST, [this](const ServerObject& reply) {
        showError(fmt::format("{} messages delivered.", reply.getInt("delivered")));
        // Listeners get the text given to the constructor, even if the input has been edited
        // since.
        dispatch(Event::SELECT, data_);
    });
}

void BroadcastMessagePopup::acceptButton_triggeredHandler() {
    if (messageInput_->text().empty())
        return showError("Message can not be emrty.");
    // Only emptiness is checked here; the content is left to `parseIds`.
    if (receiversInput_->text().empty())
        return showError("Insert a receiver.");
    connection().sendExtensionRequest(SFSCommands::INBOX_BROADCAST, {{"text", messageInput_->text()},
                                                                     {"data", dataInput_->text()},
                                                                     {"senderId", InboxThread::SUPPORT_ID},
                                                                     {"receiverIds", parseIds(receiversInput_->text())},
                                                                     {"type", typeSwitcher_->value()},
                                                                     {"isPush", pushSwitcher_->value() == 1}});
}

} // namespace client
