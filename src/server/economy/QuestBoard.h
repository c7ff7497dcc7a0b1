#pragma once

#include "core/Game.h"

namespace server {

/// How many quests a player has at a time.
inline constexpr int OPEN_QUESTS = 4;

/// The quest to follow those that the player has now. It is of another type than they are, can be passed, and asks
/// and pays more the more quests there have been.
core::Quest nextQuest(const core::Game& game);

} // namespace server
