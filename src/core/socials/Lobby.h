#pragma once

#include "core/utils/maps/IntIntMap.h"

namespace core {

class Game;

/// What founding a clan costs and gives.
class Lobby {
public:
    /// The gems of a player who invites a friend, and of the friend.
    static constexpr int buddyInviterReward = 20;
    static constexpr int buddyInviteeReward = 20;

    explicit Lobby(Game& game) : game(&game) {}

    IntIntMap get_createRequirements() const;
    IntIntMap get_createOutcome() const;
    bool creatable() const;
    /// Pays for a new clan; on false nothing has changed.
    bool create();

    Game* game;
    int requiredGems = 30;
    int xpReward = 100;
};

} // namespace core
