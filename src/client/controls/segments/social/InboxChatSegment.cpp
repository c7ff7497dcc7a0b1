/*
 * Shows one inbox thread and sends the player's texts to its owner. A sent text gets its row at
 * once, and its index waits in `unconfirmed_` until a reply tells whether it was delivered.
 * Replies are matched to rows purely by order, so rows must be queued in the order of sending.
 */
#include "client/controls/segments/social/InboxChatSegment.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/items/social/InboxChatItemRenderer.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/managers/TimeManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/InboxThread.h"
#include "client/models/vo/Records.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"
#include "core/utils/ChatText.h"

#include <algorithm>

namespace client {
namespace {

constexpr int MAX_UNANSWERED = 3;

} // namespace

void InboxChatSegment::setData(const ServerArray& messages, const InboxThread& thread) {
    receiverId_ = thread.ownerId;
    // The waiting indexes point into the old messages and would mark wrong rows in the new ones.
    unconfirmed_.clear();
    messages_->assign(recordsOf<InboxMessage>(messages));
    if (chatList_)
        return scrollToEnd();

    showElements();
    double& bottom = chatLayout_->options.padding.bottom;
    bottom = std::max(bottom, clearance_);
    chatList_->setRenderer<InboxChatItemRenderer>(myId_);
    chatList_->setItems(messages_);
    connection().onResponse(*this, SFSCommands::INBOX_BROADCAST,
                            [this](const ServerObject& reply) { sfs_broadcastHandler(reply); });
}

void InboxChatSegment::sendButton_triggeredHandler() {
    const std::string text = StrUtils::getSimpleString(core::ChatText::withoutControls(chatTextInput_->text()));
    if (text.empty())
        return;
    // A refused text stays in the input, since that is cleared only after sending.
    if (!player().admin && numUnanswered() >= MAX_UNANSWERED)
        return navigator().addLog(loc("lobby_message_limit"));

    connection().sendExtensionRequest(SFSCommands::INBOX_BROADCAST, {{"type", core::MessageTypes::M0_TEXT},
                                                                     {"senderId", myId_},
                                                                     {"isPush", true},
                                                                     {"text", text},
                                                                     {"receiverIds", ServerArray{receiverId_}}});
    chatTextInput_->setText("");
    // The size before adding is the new row's index: with 5 messages it queues 5.
    unconfirmed_.push_back(messages_->size());
    messages_->add({.senderId = myId_, .text = text, .timestamp = timeManager().now() * std::int64_t{1000}});
    scrollToEnd();
}

int InboxChatSegment::numUnanswered() const {
    int count = 0;
    // Counts the player's latest unbroken run: me, other, me, me gives 1, 0, 1, 2, so one more
    // text may go.
    for (const InboxMessage& message : *messages_)
        count = message.senderId == myId_ ? count + 1 : 0;
    return count;
}

void InboxChatSegment::sfs_broadcastHandler(const ServerObject& reply) {
    if (unconfirmed_.empty())
        return;
    const int row = unconfirmed_.front();
    // Removed even if delivery failed, or the next reply would meet the wrong row.
    unconfirmed_.pop_front();
    if (reply.getInt("delivered") <= 0)
        return;
    messages_->at(row).status = InboxMessage::DELIVERED;
    after(500ms, [this, row] {
        // A shorter thread may have been loaded within the half second.
        if (row < messages_->size())
            messages_->updateAt(row);
    });
}

} // namespace client
