#pragma once

#include "client/controls/segments/Segment.h"
#include "client/models/vo/InboxThread.h"
#include "platform/toolkit/ListCollection.h"

namespace client {

/// The list of threads, of which a tap opens one.
class InboxSegment : public Segment {
public:
    /// In issue mode an administrator reads and answers as the support account.
    static void openThread(InboxThread threadData = InboxThread::support(), bool issueMode = false);

    /// Both are read by `init`. Without a collection the page shows the player's own threads.
    Ref<ListCollection<InboxThread>> threadsCollection;
    bool issueMode = false;

    /// While there is no thread, the page says so and does not count as built.
    void init() override;

private:
    Ref<DisplayObject> emptyNotice_;
};

} // namespace client
