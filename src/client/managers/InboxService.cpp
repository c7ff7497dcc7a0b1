#include "client/managers/InboxService.h"

#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/Records.h"

#include <algorithm>

namespace client {

void InboxService::requestThreads(std::optional<int> id) {
    ServerObject params;
    if (id)
        params.put("id", *id);
    else
        threads = make<ListCollection<InboxThread>>();

    // One listener for both kinds of reply, so that neither is lost when both are on their way.
    if (!threadReplies_.isActive())
        threadReplies_ =
            connection().onResponse(*this, SFSCommands::INBOX_GET_THREADS, [this](const ServerObject& reply) {
                auto received = recordsOf<InboxThread>(reply.getArray("data"));
                std::ranges::stable_sort(received, std::greater(), &InboxThread::timestamp);
                // Only the issues screen asks with an id. A refusal names no request, and empties no list.
                if (reply.containsKey("id"))
                    dispatch(Event::UPDATE, std::move(received));
                else if (reply.containsKey("data"))
                    threads->assign(received);
            });
    connection().sendExtensionRequest(SFSCommands::INBOX_GET_THREADS, std::move(params));
}

void InboxService::requestRelations(int id, std::optional<int> me) {
    ServerObject params{{"id", id}};
    if (me)
        params.put("me", *me);

    // Every reply is passed on, so that the thread which was opened last is the one that stays on the screen.
    relationReplies_.cancel();
    relationReplies_ = connection().onResponse(*this, SFSCommands::INBOX_GET_RELATIONS,
                                               [this](const ServerObject& reply) { dispatch(Event::COMPLETE, reply); });
    connection().sendExtensionRequest(SFSCommands::INBOX_GET_RELATIONS, std::move(params));
}

int InboxService::numUnreads() const {
    int count = 0;
    for (const InboxThread& thread : *threads)
        count += thread.read ? 0 : 1;
    return count;
}

} // namespace client
