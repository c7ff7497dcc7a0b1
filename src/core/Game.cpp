#include "core/Game.h"

#include "base/Numbers.h"
#include "core/scripts/ScriptEngine.h"

#include <algorithm>

namespace core {

namespace {

constexpr int FIRST_LEAGUE_MIN = -4;

} // namespace

void Game::init(InitData&& initData) {
    appVersion = initData.appVersion;
    market = initData.market;
    sessionsCount = initData.sessionsCount;

    buildTrophyRoad();
    Card::measureRadiusMax();
    player = std::make_unique<Player>(*this, initData);
    exchanger = std::make_unique<Exchanger>(*this);
    lobby = std::make_unique<Lobby>(*this);
}

void Game::buildTrophyRoad() {
    const ScriptValue road = ScriptEngine::get(ScriptEngine::T81_TROPHY_ROAD);
    if (road.list().empty())
        throw ScriptError("the rule script has no trophy road");

    int min = FIRST_LEAGUE_MIN;
    for (const ScriptValue& row : road.list()) {
        // The bounds are whole points: a fraction that the script gives is dropped, not rounded.
        const auto whole = [&](std::size_t column) { return base::toInt(row[column].toNumber()); };
        const auto arena = std::make_shared<Arena>(this, arenas.size(), min, whole(0), whole(1), row[2].text());
        arenas.set(arena->index, arena);
        min = base::wrapAdd(arena->max, 1);
        for (const TrophyReward& reward : arena->rewards)
            if (ResourceType::isCard(reward.key))
                unlockes.set(reward.key, reward.point);
    }
}

int Game::levelOf(int xp) const {
    return static_cast<int>(std::ranges::lower_bound(levels, xp) - levels.begin());
}

int Game::leagueOf(int point) const {
    // From the last league down: the first whose highest point is below the points is passed, so the player is in
    // the next one. Walking this way also settles a road whose maxima do not rise.
    const int last = arenas.size() - 1;
    for (int league = last; league >= 0; --league)
        if (arenas.at(league).max < point)
            return std::min(league + 1, last);
    return 0;
}

const TrophyReward* Game::findReward(int league, int index) const {
    const auto arena = arenas.get(league);
    return arena && index >= 0 && index < std::ssize(arena->rewards) ? &arena->rewards[index] : nullptr;
}

} // namespace core
