/*
 * Changes who belongs to which clan and keeps the chat room of each player in step with that.
 * Joining an open clan goes straight to admit; otherwise a request is posted in the clan's chat,
 * and answer, called through ChatArea, checks the player again before admit. Leaving, kicking and
 * dissolving end in a move between rooms too. The stored membership is changed before the move,
 * since returnHome looks up the player's clan to choose the room.
 */
#include "server/areas/social/MembershipArea.h"

#include "server/Server.h"
#include "server/areas/social/ChatArea.h"

namespace server {

using namespace MessageTypes;

namespace {

// Roles compare as numbers, and the strict comparison keeps members from acting on themselves or
// on equals. For a promotion the target's new role must still be below the actor's: role 3 can
// raise 1 to 2, but not 2 to 3.
bool mayModerate(int action, int ownRole, int targetRole) {
    switch (action) {
    case M13_COMMENT_PROMOTE: return ownRole > targetRole + 1;
    case M14_COMMENT_DEMOTE: return ownRole > targetRole && targetRole > Clan::MEMBER;
    default: return ownRole > targetRole && ownRole >= Clan::DEPUTY;
    }
}

} // namespace

MembershipArea::MembershipArea(Server& server) : Area(server), clans_(server.clans()), chat_(server.area<ChatArea>()) {
    handle(SFSCommands::LOBBY_JOIN, &MembershipArea::join);
    handle(SFSCommands::LOBBY_LEAVE, &MembershipArea::leave);
    handle(SFSCommands::LOBBY_MODERATION, &MembershipArea::moderate);
    chat_.handleKind(M41_CONFIRM_JOIN, std::bind_front(&MembershipArea::answer, this));
}

void MembershipArea::onLogin(Session&, Account& account, ServerObject&) {
    returnHome(account.id());
}

void MembershipArea::onAccountChanged(Account& account) {
    clans_.noteBattles(account.id(), account.player().get_battlesCount());
}

Clan MembershipArea::clanOf(const Request& request) const {
    const std::optional<Clan> clan = clans_.find(chat_.channelOf(request));
    require(clan.has_value(), "not sent in a clan's room");
    return *clan;
}

void MembershipArea::requireRole(const Request& request, const Clan& clan, int role) const {
    // Somebody who is not in the clan has an empty role, which is less than any number, so the
    // comparison fails.
    require(request.isAdmin() || clans_.roleOf(clan.id, request.playerId()) >= role, "the role is too low");
}

ServerObject MembershipArea::info(int clanId) const {
    return clans_.summary(clanId).put("all", clans_.members(clanId));
}

void MembershipArea::announce(int clanId) {
    chat_.roomOf(clanId).broadcast(SFSCommands::LOBBY_INFO, info(clanId));
}

void MembershipArea::admit(int clanId, int playerId, int role) {
    clans_.addMember(clanId, playerId, role, accounts().get(playerId).player().get_battlesCount());
    // A request to this clan, if one is open, is closed as accepted and the others as rejected.
    for (auto& [asked, request] : chat_.chats().openRequests(playerId))
        chat_.repost(request.put("pr", asked == clanId ? M16_COMMENT_JOIN_ACCEPT : M17_COMMENT_JOIN_REJECT));
    // Before the newcomer enters, whose first "lobbyInfo" should be the one with the messages.
    announce(clanId);
    chat_.moveTo(playerId, clanId);
}

void MembershipArea::release(int playerId) {
    clans_.removeMember(playerId);
    chat_.moveTo(playerId, std::nullopt);
}

void MembershipArea::returnHome(int playerId) {
    const std::optional<Clan> own = clans_.ofPlayer(playerId);
    chat_.moveTo(playerId, own ? std::optional(own->id) : std::nullopt);
}

void MembershipArea::dissolve(int clanId) {
    // Read before the room closes. Visitors may be in it too, so once the clan is gone each player
    // is sent to the clan they still have, or to none.
    const std::vector<int> present = chat_.roomOf(clanId).users();
    chat_.closeClanRoom(clanId);
    clans_.remove(clanId);
    for (const int playerId : present)
        returnHome(playerId);
}

int MembershipArea::admission(const Clan& clan, const core::Player& player) const {
    if (clans_.ofPlayer(player.id))
        return JOIN_LOBBY_MULTI_LOBBY_ILLEGAL;
    if (clan.privacy == Clan::CLOSED || std::ssize(clans_.memberIds(clan.id)) >= clan.maxMembers)
        return RESPONSE_NOT_ALLOWED;
    // Points below zero count as zero, so a clan with a minimum of 0 takes such a player too.
    return std::max(player.get_point(), 0) < clan.minPoints ? RESPONSE_NOT_ENOUGH_REQS : RESPONSE_SUCCEED;
}

ServerObject MembershipArea::join(const Request& request) {
    const std::optional<Clan> clan = clans_.find(request.integer("id"));
    require(clan.has_value(), "no such clan", RESPONSE_NOT_FOUND);
    const int playerId = request.playerId();
    const int verdict = admission(*clan, request.player());

    if (verdict == RESPONSE_SUCCEED && clan->privacy == Clan::OPEN) {
        chat_.post(clan->id, M10_COMMENT_JOINT, playerId);
        admit(clan->id, playerId, Clan::MEMBER);
    } else if (request.isAdmin()) {
        // No membership is stored, so returnHome later ends the visit.
        chat_.moveTo(playerId, clan->id);
    } else {
        require(verdict == RESPONSE_SUCCEED, "the clan has no place for the player", verdict);
        require(!chat_.chats().openRequests(playerId).contains(clan->id), "asked already", RESPONSE_ALREADY_SENT);
        chat_.post(clan->id, M41_CONFIRM_JOIN, playerId, {{"o", playerId}, {"on", request.player().nickName}});
        return response(RESPONSE_SENT);
    }
    return response(RESPONSE_SUCCEED);
}

void MembershipArea::answer(const Request& request, int clanId) {
    const Clan clan = clanOf(request);
    requireRole(request, clan, Clan::ELDER);
    const int askerId = request.integer("o");
    const int verdict = request.integer("pr", M16_COMMENT_JOIN_ACCEPT, M17_COMMENT_JOIN_REJECT);
    auto open = chat_.chats().openRequests(askerId).extract(clanId);
    require(!open.empty(), "no such request", RESPONSE_NOT_FOUND);

    // The clan may have filled up since the request was made.
    const core::Player& asker = accounts().get(askerId).player();
    const bool accepted = verdict == M16_COMMENT_JOIN_ACCEPT && admission(clan, asker) == RESPONSE_SUCCEED;
    // An acceptance that can no longer be carried out is recorded and announced as a rejection.
    const int outcome = accepted ? M16_COMMENT_JOIN_ACCEPT : M17_COMMENT_JOIN_REJECT;
    chat_.repost(open.mapped().put("pr", outcome));
    chat_.post(clanId, outcome, request.playerId(), {{"o", asker.nickName}});
    if (accepted)
        admit(clanId, askerId, Clan::MEMBER);
}

void MembershipArea::leave(const Request& request) {
    const int playerId = request.playerId();
    const std::optional<Clan> clan = clans_.ofPlayer(playerId);
    // A visitor, or a member who is visiting another clan, only goes home; the membership stays.
    if (!clan || chat_.clanRoomOf(playerId) != clan->id)
        return returnHome(playerId);

    // Comes first, so that the list below no longer holds the player who leaves.
    release(playerId);
    const std::vector<int> remaining = clans_.memberIds(clan->id);
    if (remaining.empty())
        return dissolve(clan->id);

    chat_.post(clan->id, M11_COMMENT_LEAVE, playerId);
    // Relies on memberIds putting a leader first while there is one. Once the leader has gone, the
    // member now in front takes over, and the comment is posted in the name of the one who left.
    if (const int heir = remaining.front(); clans_.roleOf(clan->id, heir) != Clan::LEADER) {
        clans_.setRole(heir, Clan::LEADER);
        chat_.post(clan->id, M13_COMMENT_PROMOTE, playerId, {{"o", accounts().nameOf(heir)}, {"p", int{Clan::LEADER}}});
    }
    announce(clan->id);
}

ServerObject MembershipArea::moderate(const Request& request) {
    const int clanId = clanOf(request).id;
    const int targetId = request.integer("id");
    const int action = request.integer("pr", M12_COMMENT_KICK, M14_COMMENT_DEMOTE);
    const std::optional<int> targetRole = clans_.roleOf(clanId, targetId);
    require(targetRole.has_value(), "no such member", RESPONSE_NOT_FOUND);
    // Someone without a role in this clan ranks as MEMBER, and requireRole's exception for
    // administrators does not apply.
    require(mayModerate(action, clans_.roleOf(clanId, request.playerId()).value_or(Clan::MEMBER), *targetRole),
            "the role is too low");

    ServerObject comment{{"o", accounts().nameOf(targetId)}};
    if (action == M12_COMMENT_KICK) {
        // The kicked player is out of the room before the comment and the new member list go to
        // it.
        release(targetId);
    } else {
        const int role = *targetRole + (action == M13_COMMENT_PROMOTE ? 1 : -1);
        clans_.setRole(targetId, role);
        comment.put("p", role);
    }
    chat_.post(clanId, action, request.playerId(), comment);
    announce(clanId);
    return response(RESPONSE_SUCCEED);
}

} // namespace server
