#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {
class ServerObject;
}

namespace client {

/// A card at some player's level; 0 if that player does not own it.
struct LeveledCard {
    int type = 0;
    int level = 0;
};

/// What the server tells of a player.
struct ProfileData {
    struct Resource {
        int type = 0;
        int count = 0;
        /// Of a card.
        int level = 0;
    };

    explicit ProfileData(const platform::ServerObject& reply);

    /// All zero for a type that was not sent.
    Resource resource(int type) const;

    std::string tag;
    std::optional<std::string> name;
    std::optional<std::string> clanName;
    std::optional<int> clanEmblem;
    std::vector<Resource> resources;
    std::vector<LeveledCard> deck;
};

} // namespace client
