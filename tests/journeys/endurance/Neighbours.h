#pragma once

#include "base/Random.h"
#include "support/TestPlayer.h"

#include <list>

namespace tests {

/// Three players without screens, who share a clan and keep the player company.
class Neighbours {
public:
    Neighbours(LocalServer& local, std::uint64_t seed);

    /// Whom they write to, invite and challenge.
    int playerId = 0;
    int clanId = 0;
    /// Whether the clan's officers may put the player out of it.
    bool mayPutOut = true;

    /// The first leads the clan. One who has lost the connection logs in again.
    TestPlayer& at(int index);
    /// Makes an account that is not in use the buddy of all three, and a member of their clan.
    void adopt(const Credentials& player);
    /// One of them does something that the player may hear of. Answers what it was.
    std::string stir();

private:
    struct Neighbour {
        Credentials credentials;
        std::unique_ptr<TestPlayer> player;
    };

    LocalServer& local_;
    base::Random random_;
    std::vector<Neighbour> neighbours_;
};

} // namespace tests
