#pragma once

#include "core/LoginData.h"
#include "core/Player.h"
#include "core/exchanges/Exchanger.h"
#include "core/others/Arena.h"
#include "core/socials/Lobby.h"

namespace core {

/// The root of the rules for one player. Its parts point back at it, so it stays where it was made.
class Game {
public:
    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Builds the model, once, from a record that it consumes: the player takes over the record's resources,
    /// operations and decks themselves, not copies. Throws `ScriptError` unless the rule script is running and has a
    /// trophy road.
    void init(InitData&& initData);

    /// The level of an amount of experience and the league of a point total. Here 0 is just 0, not the player's own.
    int levelOf(int xp) const;
    int leagueOf(int point) const;
    /// Null when the road has no such reward.
    const TrophyReward* findReward(int league, int index) const;

    LoginData loginData;
    /// The highest experience of each level.
    std::vector<int> levels = {0, 20, 50, 100, 200, 400, 1000, 2000, 5000, 10000, 20000, 40000, 80000};
    /// The leagues of the trophy road.
    IntArenaMap arenas;
    /// Card type to the trophy point at which the road gives it.
    IntIntMap unlockes;

    std::unique_ptr<Player> player;
    std::unique_ptr<Exchanger> exchanger;
    std::unique_ptr<Lobby> lobby;

    int appVersion = 0;
    std::string market;
    int sessionsCount = 0;

private:
    void buildTrophyRoad();
};

} // namespace core
