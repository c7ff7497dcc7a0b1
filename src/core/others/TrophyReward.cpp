/*
 * Decides from the player's points and claimed step whether a trophy road reward is reached and
 * can be collected.
 */
#include "core/others/TrophyReward.h"

#include "core/Game.h"

#include <fmt/format.h>

namespace core {

// Steps run on across leagues: league 2, index 0 gives 1 * 3 + 0 + 1 = 4.
TrophyReward::TrophyReward(const Game* game, int league, int index, int point, int key, int value)
    : game(game), league(league), index(index), point(point), key(key), value(value),
      step((league - 1) * PER_LEAGUE + index + 1) {}

bool TrophyReward::reached() const {
    return game && point <= game->player->get_point();
}

bool TrophyReward::collectible() const {
    // `reached` must come first, as it is false without a game.
    return reached() && game->player->getResource(ResourceType::R25_REWARD_STEP) < step;
}

std::string TrophyReward::toString() const {
    return fmt::format("league:{}, index:{}, point:{}, key:{}, value:{}, step:{}", league, index, point, key, value,
                       step);
}

} // namespace core
