#pragma once

#include "client/models/vo/Records.h"

/// What the administration tools list. Times named "...At" are in milliseconds since 1970 unless they say otherwise.
namespace client {

/// A hit of the player search. All but the id is shown as the server words it.
struct PlayerHit {
    static PlayerHit from(const platform::ServerObject& record);

    int id = 0;
    std::string name;
    std::string appVersion;
    std::string sessionsCount;
    std::string firstLogin;
    std::string lastLogin;
};

/// A hit of the chat search.
struct ChatHit {
    static ChatHit from(const platform::ServerObject& record);

    std::string sender;
    std::string text;
    std::string lobby;
    /// Seconds since 1970.
    int time = 0;
};

/// A chat message that a player has reported.
struct Infraction {
    static Infraction from(const platform::ServerObject& record);

    int id = 0;
    int offender = 0;
    std::string name;
    int reporter = 0;
    std::string content;
    std::string lobby;
    std::int64_t offendAt = 0;
    /// Whether the offender has been banned for it.
    bool proceed = false;
};

struct BanRecord {
    static BanRecord from(const platform::ServerObject& record);

    int id = 0;
    std::string name;
    int mode = 0;
    /// Which of the player's bans this was.
    int count = 0;
    std::int64_t bannedAt = 0;
    std::int64_t expireAt = 0;
    std::string message;
};

struct RunningBattle {
    struct Fighter {
        static Fighter from(const platform::ServerObject& record);

        std::string name;
        /// None without a clan.
        std::optional<std::string> clanName;
        std::optional<int> clanEmblem;
    };

    static RunningBattle from(const platform::ServerObject& record);

    int id = 0;
    /// Seconds since 1970.
    int startAt = 0;
    /// One or two.
    std::vector<Fighter> players;
};

} // namespace client
