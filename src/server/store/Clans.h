#pragma once

#include "server/Records.h"

namespace server {

class Database;

struct Clan {
    enum Privacy { OPEN, BY_REQUEST, CLOSED };
    /// Elders answer join requests; deputies also kick and edit.
    enum Role { MEMBER, ELDER, DEPUTY, LEADER };

    int id = 0;
    std::string name;
    std::string bio;
    int emblem = 0;
    int maxMembers = 0;
    int minPoints = 0;
    int privacy = OPEN;
};

/// The clans and who is in them. The protocol calls them lobbies.
class Clans {
public:
    explicit Clans(Database& database);

    std::optional<Clan> find(int id) const;
    std::optional<Clan> ofPlayer(int playerId) const;
    bool isNameTaken(std::string_view name) const;
    /// Returns the new id.
    int add(const Clan& clan);
    void update(const Clan& clan);
    void remove(int id);

    /// None for somebody who is not in that clan.
    std::optional<int> roleOf(int clanId, int playerId) const;
    /// The highest in rank first, and among equals the longest in the clan.
    std::vector<int> memberIds(int clanId) const;
    /// A member's activity is the battles fought since joining, so both take the player's count of battles.
    void addMember(int clanId, int playerId, int role, int battles);
    void noteBattles(int playerId, int battles);
    void setRole(int playerId, int role);
    void removeMember(int playerId);

    /// The records of the protocol: a clan's members, its summary, and the summaries with `namePart` in their name,
    /// the most points first.
    ServerArray members(int clanId) const;
    ServerObject summary(int clanId) const;
    ServerArray search(std::string_view namePart) const;
    /// The summaries of clans that have room for a player with these points, the most active first.
    ServerArray suggest(int points) const;

private:
    Database& database_;
};

} // namespace server
