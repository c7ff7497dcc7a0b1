#pragma once

#include "server/Area.h"

namespace server {

class ChatArea;
class Clans;
struct Clan;

/// Who is in which clan: joining, asking to join, leaving, and what officers do to members.
///
/// An administrator whom a clan would not take as a member visits its room instead, until leaving or the next login.
class MembershipArea final : public Area {
public:
    explicit MembershipArea(Server& server);

    void onLogin(Session& session, Account& account, ServerObject& reply) override;
    void onAccountChanged(Account& account) override;

    /// The clan whose room the command was addressed to; refuses the command when there is none.
    Clan clanOf(const Request& request) const;
    /// Refuses the command unless it comes from an administrator or a member of at least this role.
    void requireRole(const Request& request, const Clan& clan, int role) const;

    /// Makes the player a member and closes the player's requests to other clans.
    void admit(int clanId, int playerId, int role);
    void dissolve(int clanId);
    /// The "lobbyInfo" reply without its messages.
    ServerObject info(int clanId) const;
    /// Pushes that to all in the clan's room.
    void announce(int clanId);

private:
    ServerObject join(const Request& request);
    void leave(const Request& request);
    ServerObject moderate(const Request& request);
    void answer(const Request& request, int clanId);

    /// A reply code: whether the clan has a place for the player.
    int admission(const Clan& clan, const core::Player& player) const;
    void release(int playerId);
    void returnHome(int playerId);

    Clans& clans_;
    ChatArea& chat_;
};

} // namespace server
