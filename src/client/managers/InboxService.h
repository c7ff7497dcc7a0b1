#pragma once

#include "client/Run.h"
#include "client/managers/BaseManager.h"
#include "client/models/vo/InboxThread.h"
#include "platform/toolkit/ListCollection.h"

#include <optional>

namespace client {

/// Fetches the inbox: the list of threads, and the messages of one of them.
class InboxService final : public BaseManager, public Singleton<InboxService> {
public:
    /// Asks for the player's own threads, which fill a new `threads`, or for those of another account, which come
    /// with "update" as a `std::vector<InboxThread>`, newest first (empty when the server refuses).
    void requestThreads(std::optional<int> id = {});

    /// Asks for the conversation that the player, or the account `me`, has with `id`.
    /// Sends "complete" with the reply, a `ServerObject` whose "data" holds the messages.
    void requestRelations(int id, std::optional<int> me = {});

    int numUnreads() const;

    Ref<ListCollection<InboxThread>> threads = make<ListCollection<InboxThread>>();

private:
    Handle threadReplies_;
    Handle relationReplies_;
};

} // namespace client
