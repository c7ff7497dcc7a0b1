/*
 * Declares request handlers that mostly return their answer as an object, and a helper that
 * applies a ban to one player.
 */
#pragma once

#include "server/Area.h"

namespace server {

class ChatArea;
struct Ban;

/// The players' reports, and the administrators' searches and bans.
class ModerationArea final : public Area {
public:
    explicit ModerationArea(Server& server);

private:
    ServerObject report(const Request& request);

    ServerObject players(const Request& request);
    ServerObject searchChats(const Request& request);
    ServerObject infractions(const Request& request);
    ServerObject deleteInfraction(const Request& request);
    ServerObject banHistory(const Request& request);
    ServerObject offenderData(const Request& request);
    ServerObject ban(const Request& request);

    void enforce(int playerId, const Ban& ban);

    // A reference, so the chat area has to exist before this one is built and cannot be exchanged
    // afterwards.
    ChatArea& chat_;
};

} // namespace server
