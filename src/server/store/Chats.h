#pragma once

#include "server/Records.h"

#include <map>

namespace server {

class Database;

/// The stored chat messages, as the protocol's records with an "id" added. A channel is a clan's id, or `PUBLIC`.
class Chats {
public:
    static constexpr int PUBLIC = 0;
    /// What the moderators' screens call the public chat.
    static constexpr std::string_view PUBLIC_NAME = "public";

    explicit Chats(Database& database);

    /// Returns the message as stored. The channel's oldest go once there are too many.
    ServerObject add(int channel, const ServerObject& message);
    /// Writes back a message that was read from here.
    void update(const ServerObject& message);
    void remove(int id);
    void clear(int channel);

    std::optional<ServerObject> find(int id) const;
    /// What a chat page starts with, oldest first.
    ServerArray recent(int channel) const;
    /// The last message that every member sees, which a join request is not.
    std::optional<ServerObject> lastRow(int channel) const;
    /// A sender's text that holds these whole lines at its start: a row grows while its sender writes on.
    std::optional<ServerObject> findText(int channel, int senderId, std::string_view text, int writtenAt) const;
    /// The player's unanswered join requests, each under its clan's id.
    std::map<int, ServerObject> openRequests(int playerId) const;
    /// The hits of "searchInChats", newest first.
    ServerArray search(std::string_view part) const;

private:
    Database& database_;
};

} // namespace server
