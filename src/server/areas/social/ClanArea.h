/*
 * Declares the area for the clans themselves. Its handlers are private and reached through the
 * constructor's registrations, and it holds only references, so the clans, ChatArea and
 * MembershipArea must outlive it.
 */
#pragma once

#include "server/Area.h"

namespace server {

class ChatArea;
class Clans;
class MembershipArea;

/// Founding, finding, showing, editing and removing clans.
class ClanArea final : public Area {
public:
    explicit ClanArea(Server& server);

private:
    ServerObject create(const Request& request);
    ServerObject data(const Request& request);
    ServerObject search(const Request& request);
    ServerObject info(const Request& request);
    void edit(const Request& request);
    ServerObject remove(const Request& request);

    Clans& clans_;
    ChatArea& chat_;
    MembershipArea& membership_;
};

} // namespace server
