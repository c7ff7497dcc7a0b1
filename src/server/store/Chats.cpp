/*
 * Stores chat messages in one table and reads them back through a temporary view that renames the
 * columns to the protocol's short keys. Writers take a record with those same keys, so a record
 * that was read can be altered and handed to `update`. Join requests share the table but are
 * treated apart: they stay in the recent page while unanswered and are skipped as a channel's last
 * row. Ids grow with each insert and serve as the order of the messages.
 */
#include "server/store/Chats.h"

#include "server/Refusal.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr int MAX_SHOWN = 50;
constexpr int MAX_KEPT = 1000;
constexpr int MAX_HITS = 100;

} // namespace

// The view is temporary, so it belongs to this connection and is made again each time the database
// is opened. It gives "bid" only to rows that have a state; in the others the null is left out of
// the record.
Chats::Chats(Database& database) : database_(database) {
    // `other` has no type: it is a name in comments and battles, and an id in join requests.
    database_.define(R"(
        CREATE TABLE IF NOT EXISTS chat_messages (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            channel INTEGER NOT NULL,
            kind INTEGER NOT NULL,
            sender_id INTEGER NOT NULL,
            sender TEXT NOT NULL,
            sent_at INTEGER NOT NULL,
            text TEXT,
            emote INTEGER,
            state INTEGER,
            other,
            other_name TEXT,
            answer INTEGER,
            role INTEGER);
        CREATE INDEX IF NOT EXISTS chat_messages_by_channel ON chat_messages (channel);
        CREATE TEMP VIEW IF NOT EXISTS chat_records AS
            SELECT id, channel, kind AS m, sender_id AS i, sender AS s, sent_at AS u, text AS t, emote AS e,
                   iif(state IS NULL, NULL, id) AS bid, state AS st, other AS o, other_name AS "on", answer AS pr,
                   role AS p
            FROM chat_messages)");
}

ServerObject Chats::add(int channel, const ServerObject& message) {
    const int id = database_.insert(R"(
        INSERT INTO chat_messages (channel, kind, sender_id, sender, sent_at, text, emote, state, other, other_name, role)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
                                    {channel, message.get("m"), message.get("i"), message.get("s"), message.get("u"),
                                     message.get("t"), message.get("e"), message.get("st"), message.get("o"),
                                     message.get("on"), message.get("p")});
    // The subquery finds the 1001st newest row of the channel, and that row and all older ones go.
    // With 1000 rows or fewer it yields null, the comparison is not true and nothing is deleted.
    database_.run(R"(
        DELETE FROM chat_messages
        WHERE channel = ?1 AND id <= (SELECT id FROM chat_messages WHERE channel = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2))",
                  {channel, MAX_KEPT});
    // Read back through the view to gain the id and "bid". The new row has the highest id, so the
    // trimming above cannot have taken it.
    return find(id).value();
}

// Channel, kind, sender id, emote, "on" and role stay as they were inserted. This is where an
// answer gets stored, which closes a join request for `recent` and `openRequests`. An id that is
// gone changes nothing.
void Chats::update(const ServerObject& message) {
    database_.run(
        "UPDATE chat_messages SET sender = ?, sent_at = ?, text = ?, state = ?, other = ?, answer = ? WHERE id = ?",
        {message.get("s"), message.get("u"), message.get("t"), message.get("st"), message.get("o"), message.get("pr"),
         message.get("id")});
}

void Chats::remove(int id) {
    database_.run("DELETE FROM chat_messages WHERE id = ?", {id});
}

void Chats::clear(int channel) {
    database_.run("DELETE FROM chat_messages WHERE channel = ?", {channel});
}

std::optional<ServerObject> Chats::find(int id) const {
    return database_.row("SELECT * FROM chat_records WHERE id = ?", {id});
}

// `UNION` drops duplicates, so an open request among the newest 50 appears once. An older one
// comes on top of them, so the page can exceed 50 rows.
ServerArray Chats::recent(int channel) const {
    // A join request stays in view until it is answered, however much has been said since.
    return database_.rows(R"(
        SELECT * FROM (SELECT * FROM chat_records WHERE channel = ?1 ORDER BY id DESC LIMIT ?2)
        UNION SELECT * FROM chat_records WHERE channel = ?1 AND m = ?3 AND pr IS NULL
        ORDER BY id)",
                          {channel, MAX_SHOWN, MessageTypes::M41_CONFIRM_JOIN});
}

std::optional<ServerObject> Chats::lastRow(int channel) const {
    return database_.row("SELECT * FROM chat_records WHERE channel = ? AND m <> ? ORDER BY id DESC LIMIT 1",
                         {channel, MessageTypes::M41_CONFIRM_JOIN});
}

// The line break added to both sides makes only whole lines match: a stored "ab\ncd" is found by
// "ab" but not by "a".
std::optional<ServerObject> Chats::findText(int channel, int senderId, std::string_view text, int writtenAt) const {
    return database_.row(R"(
        SELECT * FROM chat_records WHERE channel = ? AND i = ? AND instr(t || char(10), ? || char(10)) = 1 AND u >= ?
        ORDER BY id LIMIT 1)",
                         {channel, senderId, text, writtenAt});
}

// `other` has no type, so SQLite converts nothing when comparing: a request is found if its "o"
// was stored as an integer, not as text.
std::map<int, ServerObject> Chats::openRequests(int playerId) const {
    const ServerArray rows = database_.rows("SELECT * FROM chat_records WHERE m = ? AND o = ? AND pr IS NULL",
                                            {MessageTypes::M41_CONFIRM_JOIN, playerId});
    std::map<int, ServerObject> requests;
    for (const ServerObject& row : rows.objects())
        requests[row.getInt("channel")] = row;
    return requests;
}

// The left join keeps channels without a clan row, such as the public one, and `coalesce` names
// them. The query needs the table that `Clans` defines. Rows without text give null and drop out.
ServerArray Chats::search(std::string_view part) const {
    return database_.rows(R"(
        SELECT s, t, u, coalesce(name, ?) AS ln FROM chat_records LEFT JOIN clans ON clans.id = channel
        WHERE instr(lower(t), lower(?)) ORDER BY u DESC LIMIT ?)",
                          {PUBLIC_NAME, part, MAX_HITS});
}

} // namespace server
