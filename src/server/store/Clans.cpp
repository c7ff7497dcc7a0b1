/*
 * Keeps clans and their memberships in two tables, and reads them either as `Clan` values for the
 * server's own decisions or as ready protocol records. A membership row ties one account to one
 * clan and holds the role, the order of joining and the battle count at that time. Totals are not
 * stored: a temporary view sums them from the members and the accounts table at each query, so
 * they follow a change of points without further work.
 */
#include "server/store/Clans.h"

#include "server/store/Database.h"

namespace server {
namespace {

constexpr int MAX_LISTED = 50;

// Expects a row with the columns of the clans table. The optional passes through, so callers can
// hand over the result of a query directly.
std::optional<Clan> toClan(const std::optional<ServerObject>& row) {
    if (!row)
        return std::nullopt;
    return Clan{.id = row->getInt("id"),
                .name = row->getText("name"),
                .bio = row->getText("bio"),
                .emblem = row->getInt("emblem"),
                .maxMembers = row->getInt("max_members"),
                .minPoints = row->getInt("min_points"),
                .privacy = row->getInt("privacy")};
}

} // namespace

// `account_id` is unique, so a player is in one clan at most. `seniority` is the row id and gets a
// number above the present highest, which keeps the order of joining. The view uses inner joins: a
// clan without members has no summary and does not turn up in `search` or `suggest`. Negative
// points count as 0 in the sum, so a member with -30 does not lower it.
Clans::Clans(Database& database) : database_(database) {
    database_.define(R"(
        CREATE TABLE IF NOT EXISTS clans (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name TEXT NOT NULL COLLATE NOCASE UNIQUE,
            bio TEXT NOT NULL,
            emblem INTEGER NOT NULL,
            max_members INTEGER NOT NULL,
            min_points INTEGER NOT NULL,
            privacy INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS clan_members (
            seniority INTEGER PRIMARY KEY,
            account_id INTEGER NOT NULL UNIQUE REFERENCES accounts,
            clan_id INTEGER NOT NULL REFERENCES clans ON DELETE CASCADE,
            role INTEGER NOT NULL,
            battles_before INTEGER NOT NULL,
            activity INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS clan_members_by_clan ON clan_members (clan_id);
        CREATE TEMP VIEW IF NOT EXISTS clan_summaries AS
            SELECT clans.id, clans.name, emblem AS pic, count(*) AS num, max_members AS max, sum(max(points, 0)) AS sum,
                   sum(activity) AS act
            FROM clans JOIN clan_members ON clan_id = clans.id JOIN accounts ON accounts.id = account_id
            GROUP BY clans.id)");
}

std::optional<Clan> Clans::find(int id) const {
    return toClan(database_.row("SELECT * FROM clans WHERE id = ?", {id}));
}

std::optional<Clan> Clans::ofPlayer(int playerId) const {
    return toClan(
        database_.row("SELECT clans.* FROM clans JOIN clan_members ON clan_id = id WHERE account_id = ?", {playerId}));
}

// The column compares without regard to the case of ASCII letters, so "Wolves" is taken once
// "wolves" exists. The unique constraint follows the same rule, and `add` throws on such a name.
bool Clans::isNameTaken(std::string_view name) const {
    return database_.row("SELECT id FROM clans WHERE name = ?", {name}).has_value();
}

int Clans::add(const Clan& clan) {
    return database_.insert(
        "INSERT INTO clans (name, bio, emblem, max_members, min_points, privacy) VALUES (?, ?, ?, ?, ?, ?)",
        {clan.name, clan.bio, clan.emblem, clan.maxMembers, clan.minPoints, clan.privacy});
}

// The name is not written, so a changed `clan.name` has no effect here.
void Clans::update(const Clan& clan) {
    database_.run("UPDATE clans SET bio = ?, emblem = ?, max_members = ?, min_points = ?, privacy = ? WHERE id = ?",
                  {clan.bio, clan.emblem, clan.maxMembers, clan.minPoints, clan.privacy, clan.id});
}

// The memberships go with the clan through `ON DELETE CASCADE`, which works because `Database`
// turns foreign keys on for its connection.
void Clans::remove(int id) {
    database_.run("DELETE FROM clans WHERE id = ?", {id});
}

std::optional<int> Clans::roleOf(int clanId, int playerId) const {
    const auto row =
        database_.row("SELECT role FROM clan_members WHERE clan_id = ? AND account_id = ?", {clanId, playerId});
    return row ? std::optional(row->getInt("role")) : std::nullopt;
}

std::vector<int> Clans::memberIds(int clanId) const {
    return database_.ints("SELECT account_id FROM clan_members WHERE clan_id = ? ORDER BY role DESC, seniority",
                          {clanId});
}

// Throws if the player is still in a clan, so the old membership must be removed first. Activity
// starts at 0.
void Clans::addMember(int clanId, int playerId, int role, int battles) {
    database_.run("INSERT INTO clan_members (account_id, clan_id, role, battles_before) VALUES (?, ?, ?, ?)",
                  {playerId, clanId, role, battles});
}

// Computed from the total instead of added up, so repeating a call does no harm: joined with 120
// battles and now at 135, the activity is 15. Without a clan no row matches and nothing changes.
void Clans::noteBattles(int playerId, int battles) {
    database_.run("UPDATE clan_members SET activity = ? - battles_before WHERE account_id = ?", {battles, playerId});
}

void Clans::setRole(int playerId, int role) {
    database_.run("UPDATE clan_members SET role = ? WHERE account_id = ?", {role, playerId});
}

void Clans::removeMember(int playerId) {
    database_.run("DELETE FROM clan_members WHERE account_id = ?", {playerId});
}

ServerArray Clans::members(int clanId) const {
    return database_.rows(R"(
        SELECT id, name, points AS point, activity, role AS permission
        FROM clan_members JOIN accounts ON id = account_id WHERE clan_id = ? ORDER BY points DESC, seniority)",
                          {clanId});
}

// An unknown clan, or one without members, gives an empty record.
ServerObject Clans::summary(int clanId) const {
    return database_.row("SELECT * FROM clan_summaries WHERE id = ?", {clanId}).value_or(ServerObject());
}

// `instr` takes "%" and "_" as plain characters, which `LIKE` would treat as wildcards.
ServerArray Clans::search(std::string_view namePart) const {
    return database_.rows(
        "SELECT * FROM clan_summaries WHERE instr(lower(name), lower(?)) ORDER BY sum DESC, id LIMIT ?",
        {namePart, MAX_LISTED});
}

// Points below 0 count as 0, so a clan that asks for 0 is open to such a player too. Clans that
// take members by request are included; closed ones are not.
ServerArray Clans::suggest(int points) const {
    return database_.rows(R"(
        SELECT clan_summaries.* FROM clan_summaries JOIN clans USING (id)
        WHERE num < max AND min_points <= max(?, 0) AND privacy <> ? ORDER BY act DESC, sum DESC, id LIMIT ?)",
                          {points, int{Clan::CLOSED}, MAX_LISTED});
}

} // namespace server
