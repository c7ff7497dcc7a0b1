#pragma once

#include "server/Area.h"
#include "server/store/Chats.h"

namespace server {

/// The public chat, the clans' rooms, and the "m" messages in both.
class ChatArea final : public Area {
public:
    /// Must refuse before it changes anything.
    using KindHandler = std::function<void(const Request& request, int channel)>;

    explicit ChatArea(Server& server);

    Chats& chats() { return chats_; }
    /// Lets players send a further kind of message. All others, the comments above all, are the server's alone.
    void handleKind(int kind, KindHandler handler);

    /// Made when first needed.
    Room& roomOf(int channel);
    /// The channel whose room the command was addressed to; refuses the command when there is none.
    int channelOf(const Request& request) const;
    /// The clan in whose room the player is.
    std::optional<int> clanRoomOf(int playerId) const;
    /// Takes the player from whichever clan's room to this one's, or to none.
    void moveTo(int playerId, std::optional<int> clanId);
    /// `observer` hears of each player whom `moveTo` is about to take out of a room.
    void onClanRoomLeft(std::function<void(int playerId)> observer) { leaving_ = std::move(observer); }
    /// Puts everybody out and forgets all that was said.
    void closeClanRoom(int clanId);
    /// Takes a player who may no longer chat out of the public room.
    void silence(int playerId);

    /// Stores a message with its sender and time, pushes it to the room, and returns it.
    ServerObject post(int channel, int kind, int senderId, ServerObject fields = {});
    /// Stores and pushes a message that has changed.
    void repost(const ServerObject& message);

private:
    ServerObject joinPublic(const Request& request);
    void message(const Request& request);
    void text(const Request& request, int channel);

    Chats chats_;
    std::map<int, KindHandler> kinds_;
    std::map<int, Room*> rooms_;
    std::function<void(int)> leaving_;
};

} // namespace server
