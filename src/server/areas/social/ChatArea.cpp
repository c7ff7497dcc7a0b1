/*
 * Runs the chat rooms, one for each channel, where a channel is either the public one or a clan's
 * id. An incoming message is traced from its room to its channel, checked against bans, and passed
 * to the handler of its kind, which stores and broadcasts it through `post` or `repost`. Other
 * code can add kinds with `handleKind`. `rooms_` only points to rooms that the server's room list
 * holds, so closing a room must clear both.
 */
#include "server/areas/social/ChatArea.h"

#include "base/Trace.h"
#include "core/utils/ChatText.h"
#include "server/Server.h"

#include <algorithm>

namespace server {
namespace {

/// The input's 160 characters, and the quotation that a reply starts with.
constexpr int MAX_TEXT_LENGTH = 220;
constexpr int MAX_TEXT_LINES = 4;
/// A row this long takes no more until somebody else has written.
constexpr int FULL_ROW_LINES = 5;
constexpr int LAST_EMOTE = 4;
constexpr int PUBLIC_ROOM_SIZE = 1000;
/// No row shows this kind, but a chat page that locked itself to wait for its message is released by it.
constexpr int KIND_REFUSED = -1;

} // namespace

ChatArea::ChatArea(Server& server) : Area(server), chats_(database()) {
    handle(SFSCommands::LOBBY_PUBLIC, &ChatArea::joinPublic);
    handle(SFSCommands::LOBBY_PUBLIC_MESSAGE, &ChatArea::message);
    handleKind(MessageTypes::M0_TEXT, std::bind_front(&ChatArea::text, this));
    // An emote is always a message of its own and is never joined to an earlier row.
    handleKind(MessageTypes::M51_EMOTE, [this](const Request& request, int channel) {
        post(channel, MessageTypes::M51_EMOTE, request.playerId(), {{"e", request.integer("e", 0, LAST_EMOTE)}});
    });
}

void ChatArea::handleKind(int kind, KindHandler handler) {
    kinds_[kind] = std::move(handler);
}

Room& ChatArea::roomOf(int channel) {
    if (const auto found = rooms_.find(channel); found != rooms_.end())
        return *found->second;

    RoomOptions options{.name = std::string(Chats::PUBLIC_NAME), .group = "publics", .maxUsers = PUBLIC_ROOM_SIZE};
    if (channel != Chats::PUBLIC) {
        // `value()` throws for an unknown clan, so a room that does not exist yet can be made only
        // while its clan does.
        const Clan clan = server().clans().find(channel).value();
        options = {.name = clan.name, .group = "lobbies", .maxUsers = clan.maxMembers, .mayBeLeft = false};
    }
    // The right side is evaluated first, so a failing `create` leaves no null pointer in the map.
    return *(rooms_[channel] = &server().rooms().create(std::move(options)));
}

int ChatArea::channelOf(const Request& request) const {
    const auto found = std::ranges::find_if(rooms_, [&](const auto& entry) { return entry.second == request.room(); });
    require(found != rooms_.end(), "not sent in a chat room");
    return found->first;
}

// There is at most one such room, as `moveTo` takes the player out of the old one before joining
// the next.
std::optional<int> ChatArea::clanRoomOf(int playerId) const {
    for (const auto& [channel, room] : rooms_)
        if (channel != Chats::PUBLIC && room->contains(playerId))
            return channel;
    return std::nullopt;
}

void ChatArea::moveTo(int playerId, std::optional<int> clanId) {
    // From clan 5 to 8, the player leaves 5 and joins 8; from 5 to none, only leaves; from 5 to 5,
    // nothing is left and only the join is repeated.
    if (const auto present = clanRoomOf(playerId); present && present != clanId) {
        // The observer is called while the player is still inside, so `clanRoomOf` still gives it
        // the old clan.
        if (leaving_)
            leaving_(playerId);
        roomOf(*present).leave(playerId);
    }
    if (clanId)
        roomOf(*clanId).join(playerId);
}

void ChatArea::closeClanRoom(int clanId) {
    const Room& room = roomOf(clanId);
    // Each pass shortens the list that is being read, until it is empty. Going through `moveTo`
    // lets the observer hear of everybody.
    while (!room.users().empty())
        moveTo(room.users().back(), std::nullopt);
    chats_.clear(clanId);
    // The pointer is dropped before the room it leads to is removed; otherwise a later `roomOf`
    // would return a room that is gone.
    rooms_.erase(clanId);
    server().rooms().remove(room.id());
}

void ChatArea::silence(int playerId) {
    roomOf(Chats::PUBLIC).leave(playerId);
}

ServerObject ChatArea::post(int channel, int kind, int senderId, ServerObject fields) {
    fields.putAll({{"m", kind}, {"i", senderId}, {"s", accounts().nameOf(senderId)}, {"u", now()}});
    ServerObject message = chats_.add(channel, fields);
    roomOf(channel).broadcast(SFSCommands::LOBBY_PUBLIC_MESSAGE, message);
    return message;
}

// The message must carry its "channel", by which the room is found.
void ChatArea::repost(const ServerObject& message) {
    chats_.update(message);
    roomOf(message.getInt("channel")).broadcast(SFSCommands::LOBBY_PUBLIC_MESSAGE, message);
}

ServerObject ChatArea::joinPublic(const Request& request) {
    const std::optional<Ban> ban = server().bans().active(request.playerId());
    // A ban that leaves the chat open does not keep the player out, but it is still reported in
    // the reply.
    if (!ban || !ban->blocksChat()) {
        Room& room = roomOf(Chats::PUBLIC);
        // Set before the join, so that the room already holds the recent messages when the player
        // enters.
        room.setVariableQuietly("msg", chats_.recent(Chats::PUBLIC));
        room.join(request.playerId());
    }
    return ban ? ban->toRecord() : ServerObject();
}

void ChatArea::message(const Request& request) {
    // This stands outside the `try`, so a command from outside the chat rooms is refused in the
    // ordinary way and not with KIND_REFUSED.
    const int channel = channelOf(request);
    if (const std::optional<Ban> ban = server().bans().active(request.playerId()); ban && ban->blocksChat())
        return request.reply(
            response(MessageTypes::RESPONSE_NOT_ALLOWED).put("m", KIND_REFUSED).put("ban", ban->toRecord()));
    try {
        // A message without "m" is a text.
        const auto handler = kinds_.find(request.has("m") ? request.integer("m") : MessageTypes::M0_TEXT);
        require(handler != kinds_.end(), "a kind that players cannot send");
        handler->second(request, channel);
    } catch (const Refusal& refusal) {
        base::trace("{} refused a message: {}", request.session().label(), refusal.what());
        // The refusal ends here and goes no further, so nothing undoes what a handler did before
        // it. That is why handlers must refuse before they change anything.
        request.reply(response(refusal.code()).put("m", KIND_REFUSED));
    }
}

void ChatArea::text(const Request& request, int channel) {
    const std::string& text = request.text("t", 1, MAX_TEXT_LENGTH);
    // Lines are counted as the screens break them, so that no text is taller anywhere than it is here.
    require(!core::ChatText::hasControls(text), "control characters");
    require(core::ChatText::countLines(text) <= MAX_TEXT_LINES, "too many lines");

    // The client replaces its last row by a further text of the same sender, so that text must carry the whole row.
    std::optional<ServerObject> row = chats_.lastRow(channel);
    // An emote or somebody else's message in between makes the text start a new row.
    if (row && row->getInt("m") == MessageTypes::M0_TEXT && row->getInt("i") == request.playerId()) {
        // The limit looks at the row before the addition: a row of 4 lines may still take a text
        // of 4 and grow to 8, while one of 5 takes no more.
        require(core::ChatText::countLines(row->getText("t")) < FULL_ROW_LINES, "the row is full",
                MessageTypes::RESPONSE_MUST_WAIT);
        // The same stored message is changed and pushed again with a new time: "hi" followed by
        // "there" becomes one row of two lines.
        repost(row->put("t", row->getText("t") + '\n' + text).put("u", now()));
    } else {
        post(channel, MessageTypes::M0_TEXT, request.playerId(), {{"t", text}});
    }
}

} // namespace server
