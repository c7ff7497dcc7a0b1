#pragma once

#include "server/Area.h"

namespace server {

/// Messages between two accounts, above all between a player and the support account, which administrators act as.
class InboxArea final : public Area {
public:
    explicit InboxArea(Server& server);

private:
    ServerObject threads(const Request& request);
    ServerObject relations(const Request& request);
    ServerObject broadcast(const Request& request);

    int deliver(const Request& request);
    bool awaitsAnswer(int senderId, int receiverId) const;
};

} // namespace server
