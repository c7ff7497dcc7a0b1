#pragma once

#include "client/controls/segments/social/ChatSegment.h"
#include "client/models/vo/InboxMessage.h"

#include <deque>

namespace client {

struct InboxThread;

/// The conversation that the account `myId` has with a thread's owner. Empty until it has its data.
class InboxChatSegment : public ChatSegment {
public:
    explicit InboxChatSegment(int myId) : myId_(myId) {}

    void setData(const ServerArray& messages, const InboxThread& thread);
    /// The newest message comes to rest this far above the bottom, or higher, so that what the screen puts over the
    /// page's foot does not cover it.
    void keepClearOfBottom(double height) { clearance_ = height; }

protected:
    void sendButton_triggeredHandler() override;

private:
    /// How many messages at the end of the conversation are the player's.
    int numUnanswered() const;
    void sfs_broadcastHandler(const ServerObject& reply);

    const int myId_;
    int receiverId_ = 0;
    double clearance_ = 0;
    const Ref<ListCollection<InboxMessage>> messages_ = make<ListCollection<InboxMessage>>();
    /// The rows that wait for the server's replies, which come in the order of sending.
    std::deque<int> unconfirmed_;
};

} // namespace client
