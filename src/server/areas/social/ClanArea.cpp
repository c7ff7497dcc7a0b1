/*
 * Checks the forms that clients send, stores the clan through Clans and hands the rest on:
 * comments go to ChatArea, the member list and the moves between rooms to MembershipArea. An edit
 * works on a copy that is written back only after the last check, so a refusal on the way leaves
 * the stored clan as it was. Creating and editing share one form reader, and looking up a single
 * clan shares its command with searching.
 */
#include "server/areas/social/ClanArea.h"

#include "core/utils/WordFilter.h"
#include "server/Server.h"
#include "server/areas/social/ChatArea.h"
#include "server/areas/social/MembershipArea.h"

namespace server {

using namespace MessageTypes;

namespace {

constexpr int MIN_NAME_LENGTH = 4;
constexpr int MAX_NAME_LENGTH = 16;
constexpr int MIN_BIO_LENGTH = 10;
constexpr int MAX_BIO_LENGTH = 128;
constexpr int LAST_EMBLEM = 109;
constexpr int SMALLEST_CLAN = 10;
constexpr int LARGEST_CLAN = 50;
constexpr int HIGHEST_MIN_POINTS = 3000;
/// A founder's own points must exceed the clan's minimum by this much.
constexpr int FOUNDER_MARGIN = 200;
/// Searching for this name gives the ranking.
constexpr std::string_view RANKING = "!@#$";

enum class Fields { All, Changed };

/// The settings that the creation and the edit form share.
void readForm(const Request& request, Fields fields, Clan& clan) {
    // For a new clan each setting is read even if it is absent, so the request decides what a
    // missing one means. For an edit an absent one keeps the value already in clan.
    const auto given = [&](std::string_view key) { return fields == Fields::All || request.has(key); };
    if (given("bio"))
        clan.bio = request.text("bio", MIN_BIO_LENGTH, MAX_BIO_LENGTH);
    if (given("pic"))
        clan.emblem = request.integer("pic", 0, LAST_EMBLEM);
    if (given("max"))
        clan.maxMembers = request.integer("max", SMALLEST_CLAN, LARGEST_CLAN);
    if (given("min"))
        clan.minPoints = request.integer("min", 0, HIGHEST_MIN_POINTS);
    if (given("pri"))
        clan.privacy = request.integer("pri", Clan::OPEN, Clan::CLOSED);
}

} // namespace

ClanArea::ClanArea(Server& server)
    : Area(server), clans_(server.clans()), chat_(server.area<ChatArea>()), membership_(server.area<MembershipArea>()) {
    handle(SFSCommands::LOBBY_CREATE, &ClanArea::create);
    handle(SFSCommands::LOBBY_DATA, &ClanArea::data);
    handle(SFSCommands::LOBBY_INFO, &ClanArea::info);
    handle(SFSCommands::LOBBY_EDIT, &ClanArea::edit);
    handle(SFSCommands::LOBBY_REMOVE, &ClanArea::remove, Access::Admin);
}

ServerObject ClanArea::create(const Request& request) {
    // The name is read here and not in readForm, so an edit leaves it alone.
    Clan clan{.name = request.text("name", MIN_NAME_LENGTH, MAX_NAME_LENGTH)};
    readForm(request, Fields::All, clan);
    require(core::WordFilter::isShowable(clan.name), "the name shows nothing or breaks its line");
    // With 500 points the minimum may be at most 300; with 150 points the difference is negative
    // and only 0 is left.
    require(clan.minPoints <= std::max(0, request.player().get_point() - FOUNDER_MARGIN), "the minimum is too high");
    require(!clans_.ofPlayer(request.playerId()), "in a clan already", JOIN_LOBBY_MULTI_LOBBY_ILLEGAL);
    require(!clans_.isNameTaken(clan.name), "the name is taken", RESPONSE_ALREADY_SENT);
    // Comes after the other checks, so nothing is asked of the player's game for a clan that would
    // be refused anyway.
    require(request.game().lobby->create(), "too few gems", RESPONSE_NOT_ENOUGH_REQS);

    const int id = clans_.add(clan);
    chat_.post(id, M10_COMMENT_JOINT, request.playerId());
    membership_.admit(id, request.playerId(), Clan::LEADER);
    return response(RESPONSE_SUCCEED).put("id", id);
}

ServerObject ClanArea::data(const Request& request) {
    if (!request.has("id"))
        return search(request);
    const std::optional<Clan> clan = clans_.find(request.integer("id"));
    require(clan.has_value(), "no such clan", RESPONSE_NOT_FOUND);
    return membership_.info(clan->id).putAll({{"bio", clan->bio}, {"min", clan->minPoints}, {"pri", clan->privacy}});
}

ServerObject ClanArea::search(const Request& request) {
    if (!request.has("name"))
        return {{"rooms", clans_.suggest(request.player().get_point())}};
    const std::string& name = request.text("name", 1, MAX_NAME_LENGTH);
    // Only the ranking's name turns into an empty search, since the line above demands at least
    // one character.
    return {{"rooms", clans_.search(name == RANKING ? "" : name)}};
}

ServerObject ClanArea::info(const Request& request) {
    // "broadcast" needs no work: every change has been announced to the room as it was made.
    const int clanId = membership_.clanOf(request).id;
    ServerObject reply = membership_.info(clanId);
    if (!request.flag("nomsg"))
        reply.put("messages", chat_.chats().recent(clanId));
    return reply;
}

void ClanArea::edit(const Request& request) {
    Clan clan = membership_.clanOf(request);
    membership_.requireRole(request, clan, Clan::DEPUTY);
    // An edit without fields ends here, so the chat and the room hear nothing of it.
    if (request.params().empty())
        return;
    readForm(request, Fields::Changed, clan);
    // A clan of 30 may lower its limit to 30 but not to 29.
    require(clan.maxMembers >= std::ssize(clans_.memberIds(clan.id)), "the clan has more members than that");

    clans_.update(clan);
    chat_.roomOf(clan.id).setMaxUsers(clan.maxMembers);
    chat_.post(clan.id, M15_COMMENT_EDIT, request.playerId());
    membership_.announce(clan.id);
}

ServerObject ClanArea::remove(const Request& request) {
    const int id = request.integer("id");
    // Checked here because dissolve does not do it.
    require(clans_.find(id).has_value(), "no such clan", RESPONSE_NOT_FOUND);
    membership_.dissolve(id);
    return response(RESPONSE_SUCCEED);
}

} // namespace server
