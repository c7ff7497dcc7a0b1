/*
 * Stores messages between two accounts in one table and answers from it in three ways: the latest
 * message of each conversation, the recent part of one conversation, and the result of sending.
 * Whose messages are meant is settled by ownerOf, through which an administrator can read and
 * write as the support account. A message is stored as unread and marked as read when its receiver
 * opens the conversation, so threads shows it as unread until relations is asked for it.
 */
#include "server/areas/social/InboxArea.h"

#include "core/utils/ChatText.h"
#include "server/Server.h"

namespace server {

using namespace MessageTypes;

namespace {

constexpr int MAX_THREADS = 100;
constexpr int MAX_MESSAGES = 100;
constexpr int MAX_PLAYER_TEXT = 160;
constexpr int MAX_ADMIN_TEXT = 2000;
constexpr int MAX_UNANSWERED = 3;
/// The thread list shows a text that begins so as a message of the game's own.
constexpr std::string_view SYSTEM_PREFIX = "__";

/// Whose inbox the field names: the player's own, also by default, or for an administrator the support account's.
int ownerOf(const Request& request, std::string_view key) {
    const int id = request.has(key) ? request.integer(key) : request.playerId();
    require(id == request.playerId() || (id == Accounts::SUPPORT_ID && request.isAdmin()), "somebody else's inbox");
    return id;
}

} // namespace

InboxArea::InboxArea(Server& server) : Area(server) {
    database().define(R"(
        CREATE TABLE IF NOT EXISTS inbox (
            id INTEGER PRIMARY KEY,
            sender_id INTEGER NOT NULL,
            receiver_id INTEGER NOT NULL,
            type INTEGER NOT NULL,
            text TEXT NOT NULL,
            data TEXT,
            sent_at_ms INTEGER NOT NULL,
            read INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS inbox_by_sender ON inbox (sender_id, receiver_id);
        CREATE INDEX IF NOT EXISTS inbox_by_receiver ON inbox (receiver_id))");
    handle(SFSCommands::INBOX_GET_THREADS, &InboxArea::threads);
    handle(SFSCommands::INBOX_GET_RELATIONS, &InboxArea::relations);
    handle(SFSCommands::INBOX_BROADCAST, &InboxArea::broadcast);
}

ServerObject InboxArea::threads(const Request& request) {
    const int owner = ownerOf(request, "id");
    // SQLite takes the plain columns of a group from the row that holds max(id), so text, sender
    // and read belong to the latest message. For owner 5, a message from 5 to 8 with id 1 and one
    // from 8 to 5 with id 2 form one group with other 8, shown as incoming.
    const ServerArray latest = database().rows(R"(
        SELECT max(id) AS id, iif(sender_id = ?1, receiver_id, sender_id) AS other, sender_id, text, sent_at_ms, read
        FROM inbox WHERE sender_id = ?1 OR receiver_id = ?1 GROUP BY other ORDER BY id DESC LIMIT ?2)",
                                               {owner, MAX_THREADS});

    ServerArray threads;
    for (const ServerObject& row : latest.objects()) {
        const bool incoming = row.getInt("sender_id") != owner;
        // The flag of a sent message tells whether the other side has read it, so for the owner it
        // counts as read.
        const int read = incoming ? row.getInt("read") : 1;
        threads.add(ServerObject{{incoming ? "sender" : "receiver", accounts().nameOf(row.getInt("other"))},
                                 {incoming ? "senderId" : "receiverId", row.get("other")},
                                 {"text", row.get("text")},
                                 {"timestamp", row.get("sent_at_ms")},
                                 {"status", read},
                                 {"read", read}});
    }
    ServerObject reply{{"data", threads}};
    return request.has("id") ? reply.put("id", owner) : reply;
}

ServerObject InboxArea::relations(const Request& request) {
    const int owner = ownerOf(request, "me");
    const int other = request.integer("id");
    // Runs before the query below, so the messages just opened come back as read. The owner's own
    // messages keep the flag that the other side sets.
    database().run("UPDATE inbox SET read = 1 WHERE sender_id = ? AND receiver_id = ? AND NOT read", {other, owner});
    // The inner query picks the newest messages, the outer one puts them oldest first.
    return {{"data", database().rows(R"(
        SELECT sender_id AS senderId, type, text, data, sent_at_ms AS timestamp, read AS status FROM (
            SELECT * FROM inbox WHERE (sender_id = ?1 AND receiver_id = ?2) OR (sender_id = ?2 AND receiver_id = ?1)
            ORDER BY id DESC LIMIT ?3)
        ORDER BY id)",
                                     {owner, other, MAX_MESSAGES})}};
}

/// Always answers, though it need not: the client matches the replies to its messages by their order.
ServerObject InboxArea::broadcast(const Request& request) {
    try {
        const int delivered = deliver(request);
        return response(delivered > 0 ? RESPONSE_SUCCEED : RESPONSE_NOT_FOUND).put("delivered", delivered);
    } catch (const Refusal& refusal) {
        return response(refusal.code()).put("delivered", 0);
    }
}

/// Refuses before it stores anything.
int InboxArea::deliver(const Request& request) {
    const bool admin = request.isAdmin();
    const int sender = ownerOf(request, "senderId");
    const std::string& text = request.text("text", 1, admin ? MAX_ADMIN_TEXT : MAX_PLAYER_TEXT);
    // For a player both ends of the range are the same, so M0_TEXT is the only type.
    const int type = request.integer("type", M0_TEXT, admin ? M50_URL : M0_TEXT);
    const ServerValue data = admin && request.has("data") ? request.text("data", 0, MAX_ADMIN_TEXT) : ServerValue();
    const std::vector<int> listed = request.params().getArray("receiverIds").ints();
    require(!core::ChatText::hasControls(text), "control characters");

    if (!admin) {
        // Must come before the uses of front(), which needs a list that is not empty.
        require(listed.size() == 1, "a player writes to one account at a time");
        require(!text.starts_with(SYSTEM_PREFIX), "the text would show as the game's own");
        require(!awaitsAnswer(sender, listed.front()), "too many unanswered messages", RESPONSE_MUST_WAIT);
        const std::optional<Ban> ban = server().bans().active(sender);
        // A player banned from the chats can still write to the support account.
        require(listed.front() == Accounts::SUPPORT_ID || !ban || !ban->blocksChat(), "banned from the chats");
    }

    int delivered = 0;
    // The set drops duplicates: if sender 5 lists 8, 8 and 5, and account 8 exists, one message is
    // stored and counted.
    for (const int receiver : std::set(listed.begin(), listed.end()))
        if (receiver != sender && (receiver == Accounts::SUPPORT_ID || accounts().exists(receiver)))
            delivered += database().run(
                "INSERT INTO inbox (sender_id, receiver_id, type, text, data, sent_at_ms) VALUES (?, ?, ?, ?, ?, ?)",
                {sender, receiver, type, text, data, nowMillis()});
    return delivered;
}

bool InboxArea::awaitsAnswer(int senderId, int receiverId) const {
    // Counts what was sent since the last answer. With ids 1 and 2 sent, 3 answered, and 4, 5 and
    // 6 sent, the count is 3 and the next message has to wait. With no answer yet, the count
    // starts from id 0.
    const ServerValue unanswered = database().value(R"(
        SELECT count(*) FROM inbox WHERE sender_id = ?1 AND receiver_id = ?2
        AND id > (SELECT coalesce(max(id), 0) FROM inbox WHERE sender_id = ?2 AND receiver_id = ?1))",
                                                    {senderId, receiverId});
    return unanswered.asInt() >= MAX_UNANSWERED;
}

} // namespace server
