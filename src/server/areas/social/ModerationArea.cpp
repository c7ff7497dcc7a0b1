/*
 * Lets players report chat messages and gives administrators the lists, searches and bans that
 * follow. A report is stored as an infraction with its own copy of the text, so it can be read
 * without the chat row. offenderData gathers the reports not yet dealt with, and ban marks them as
 * dealt with. A ban that blocks the chat and has a length also takes effect at once, through
 * enforce; others are only recorded.
 */
#include "server/areas/social/ModerationArea.h"

#include "base/Trace.h"
#include "server/Server.h"
#include "server/areas/social/ChatArea.h"

namespace server {

using namespace MessageTypes;

namespace {

constexpr int MAX_LISTED = 100;
constexpr int MAX_PATTERN_LENGTH = 64;
constexpr int MAX_REPORTED_LENGTH = 2000;
/// The ban form quotes these in its message, which has to fit into a frame.
constexpr int MAX_QUOTED = 10;
constexpr int MAX_BAN_MESSAGE_LENGTH = 16'000;
// A hundred years are 876,000 hours or 3,153,600,000 seconds, more than 32 bits hold, but chrono's
// seconds have room for it.
constexpr int MAX_BAN_HOURS = 100 * 365 * 24;

} // namespace

ModerationArea::ModerationArea(Server& server) : Area(server), chat_(server.area<ChatArea>()) {
    // proceed is 0 until a ban deals with the report. The unique key gives each reporter one
    // report per message and text, which report relies on to notice a repetition.
    database().define(R"(
        CREATE TABLE IF NOT EXISTS infractions (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            offender INTEGER NOT NULL REFERENCES accounts,
            reporter INTEGER NOT NULL REFERENCES accounts,
            message_id INTEGER NOT NULL,
            content TEXT NOT NULL,
            lobby TEXT NOT NULL,
            offend_at INTEGER NOT NULL,
            proceed INTEGER NOT NULL DEFAULT 0,
            UNIQUE (reporter, message_id, content)))");
    handle(SFSCommands::LOBBY_REPORT, &ModerationArea::report);
    handle(AdminCommands::PLAYERS_GET, &ModerationArea::players, Access::Admin);
    handle(SFSCommands::SEARCH_IN_CHATS, &ModerationArea::searchChats, Access::Admin);
    handle(SFSCommands::INFRACTIONS_GET, &ModerationArea::infractions, Access::Admin);
    handle(SFSCommands::INFRACTIONS_DELETE, &ModerationArea::deleteInfraction, Access::Admin);
    handle(SFSCommands::BANNED_DATA_GET, &ModerationArea::banHistory, Access::Admin);
    handle(SFSCommands::OFFENDER_DATA_GET, &ModerationArea::offenderData, Access::Admin);
    handle(SFSCommands::BAN, &ModerationArea::ban, Access::Admin);
}

ServerObject ModerationArea::report(const Request& request) {
    const int offender = request.integer("i");
    require(offender != request.playerId(), "the player's own message");
    // The message must be found in this room by its author, text and time. The id and text stored
    // below come from the row that was found, not from the request.
    const auto message = chat_.chats().findText(chat_.channelOf(request), offender,
                                                request.text("t", 1, MAX_REPORTED_LENGTH), request.integer("u"));
    require(message.has_value(), "no such message", RESPONSE_NOT_FOUND);

    // A repetition is ignored and adds no row, which gives the second reply code. The time goes
    // from seconds to milliseconds, so 3,000,000 becomes 3,000,000,000, too large for a 32-bit
    // int.
    const int added = database().run(R"(
        INSERT OR IGNORE INTO infractions (offender, reporter, message_id, content, lobby, offend_at)
        VALUES (?, ?, ?, ?, ?, ?))",
                                     {offender, request.playerId(), message->get("id"), message->get("t"),
                                      request.room()->name(), message->getLong("u") * 1000});
    return response(added > 0 ? RESPONSE_SUCCEED : RESPONSE_ALREADY_SENT);
}

ServerObject ModerationArea::players(const Request& request) {
    ServerValue id;
    ServerValue name;
    // One of id and name stays empty, and its half of the query's condition then matches nothing.
    // A tag goes before an id and an id before a name; a tag that yields no id is searched as id
    // 0.
    if (request.has("tag"))
        id = Accounts::idOfTag(request.text("tag", 0, MAX_PATTERN_LENGTH)).value_or(0);
    else if (request.has("id"))
        id = request.integer("id");
    else
        name = request.text("name", 1, MAX_PATTERN_LENGTH);
    // instr finds the text anywhere in the name and, unlike LIKE, takes % and _ literally. The
    // order names accounts.last_login because last_login alone would mean the formatted column.
    return {{"players", database().rows(R"(
        SELECT id, name, app_version, sessions_count, strftime('%Y-%m-%d %H:%M', created_at, 'unixepoch') AS create_at,
               strftime('%Y-%m-%d %H:%M', last_login, 'unixepoch') AS last_login
        FROM accounts WHERE id = ? OR instr(lower(name), lower(?)) ORDER BY accounts.last_login DESC, id LIMIT ?)",
                                        {id, name, MAX_LISTED})}};
}

ServerObject ModerationArea::searchChats(const Request& request) {
    return {{"result", chat_.chats().search(request.text("p", 1, MAX_PATTERN_LENGTH))}};
}

ServerObject ModerationArea::infractions(const Request& request) {
    const int target = request.has("id") ? request.integer("id") : 0;
    // One number serves three filters: 0 lists all reports, 7 those against player 7, and -7 those
    // made by player 7.
    return {{"data", database().rows(R"(
        SELECT infractions.id, offender, name, reporter, content, lobby, offend_at, proceed
        FROM infractions JOIN accounts ON accounts.id = offender
        WHERE ?1 IN (0, offender, -reporter) ORDER BY infractions.id DESC LIMIT ?2)",
                                     {target, MAX_LISTED})}};
}

ServerObject ModerationArea::deleteInfraction(const Request& request) {
    const int deleted = database().run("DELETE FROM infractions WHERE id = ?", {request.integer("id")});
    return response(deleted > 0 ? RESPONSE_SUCCEED : RESPONSE_NOT_FOUND);
}

ServerObject ModerationArea::banHistory(const Request& request) {
    return {{"data", server().bans().history(request.integer("id"))}};
}

ServerObject ModerationArea::offenderData(const Request& request) {
    const int id = request.integer("id");
    // Reports of one message by several players become one quotation, as they share time and text.
    return {{"time", server().bans().count(id)},
            {"infractions", database().rows(R"(
                SELECT DISTINCT offend_at, content FROM infractions WHERE offender = ? AND NOT proceed
                ORDER BY offend_at DESC LIMIT ?)",
                                            {id, MAX_QUOTED})}};
}

ServerObject ModerationArea::ban(const Request& request) {
    const int id = request.integer("id");
    const Ban ban{.mode = request.integer("mode", Ban::MODE_WARNING, Ban::MODE_LOGIN),
                  .length = std::chrono::hours(request.integer("len", 0, MAX_BAN_HOURS)),
                  .message = request.text("msg", 0, MAX_BAN_MESSAGE_LENGTH)};
    require(accounts().exists(id), "no such account", RESPONSE_NOT_FOUND);
    require(!core::Player::isAdmin(id), "an administrator cannot be banned");

    server().bans().add(id, ban);
    base::trace("{} bans player {} in mode {} for {} s", request.session().label(), id, ban.mode, ban.length.count());
    // Closes all open reports on the player, so the next ban form quotes only newer ones.
    database().run("UPDATE infractions SET proceed = 1 WHERE offender = ?", {id});
    // A ban of 0 hours stays on record but interrupts nothing.
    if (ban.blocksChat() && ban.length.count() > 0)
        enforce(id, ban);
    return response(RESPONSE_SUCCEED).put("id", id);
}

void ModerationArea::enforce(int playerId, const Ban& ban) {
    chat_.silence(playerId);
    // The clan sees the support account as the author, not the administrator who banned.
    if (const std::optional<Clan> clan = server().clans().ofPlayer(playerId))
        chat_.post(clan->id, M18_COMMENT_BAN, Accounts::SUPPORT_ID, {{"o", accounts().nameOf(playerId)}});
    // The player may be offline, and a ban that does not block the login leaves the session open.
    if (Session* session = server().sessions().find(playerId); session && ban.blocksLogin())
        session->close("banned");
}

} // namespace server
