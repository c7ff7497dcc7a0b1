#pragma once

#include <string>
#include <vector>

namespace platform {
class ServerArray;
class ServerObject;
} // namespace platform

namespace client {

struct LobbyMember {
    static std::vector<LobbyMember> listOf(const platform::ServerArray& records);

    int id = 0;
    std::string name;
    int point = 0;
    int activity = 0;
    /// The role: 0 is a plain member, 1 answers join requests, and from 2 on one may kick and edit.
    int permission = 0;
};

/// What is known of a clan. A list of clans tells all up to `activity`; the clan's details tell the rest.
struct LobbyData {
    enum Privacy { OPEN, BY_REQUEST, CLOSED };

    /// The "rooms" of a search or of the ranking.
    static std::vector<LobbyData> listOf(const platform::ServerArray& records);

    /// Takes over the summary fields that the record has, and the minimum, the privacy and the description whether it
    /// has them or not.
    void read(const platform::ServerObject& record);

    int id = 0;
    std::string name;
    int emblem = 0;
    int numMembers = 0;
    int maxMembers = 0;
    int point = 0;
    int activity = 0;

    std::string bio;
    int minPoint = 0;
    int privacy = OPEN;
    std::vector<LobbyMember> members;
};

} // namespace client
