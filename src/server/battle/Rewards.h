#pragma once

#include "server/Records.h"

namespace core {
class Game;
}

namespace server {

/// How a battle ended for one side.
struct BattleResult {
    int score = 0;
    int rivalScore = 0;
    int challengeType = 0;
    bool isFriendly = false;
};

/// Pays the player for a battle, in the steps in which the client adds the same to its copy, and answers the fields
/// of the outcome record that tell of it.
ServerObject payRewards(core::Game& game, const BattleResult& result, int now);

} // namespace server
