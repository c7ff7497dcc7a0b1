#pragma once

#include "core/Game.h"

namespace server {

inline constexpr int SECONDS_PER_DAY = 86400;

/// The midnight (UTC) at which the offers of the day that `now` lies in end.
constexpr int endOfDay(int now) {
    return (now / SECONDS_PER_DAY + 1) * SECONDS_PER_DAY;
}

/// Brings the player's shop up to date: the standing items, and new offers when the last ones have run out.
void stockShop(core::Game& game, int now);

} // namespace server
