#pragma once

#include <array>
#include <vector>

namespace core {
class BattleField;
}

namespace server {

/// A score, and the unit that made it or whose fall it was.
struct Goal {
    int side;
    int unitId;
    /// The round that begins with it; a battle starts in round 1.
    int nextRound;
};

/// What each battle mode puts on the field, what scores in it, and when it is over.
class Referee {
public:
    static constexpr int WINNING_SCORE = 3;
    /// Ids 0 and 1 are the bases, 2 to 5 the side buildings. Even ids are side 0's.
    static constexpr int BUILDING_COUNT = 6;
    /// How far the goal lines of a touchdown battle lie from the ends of the field.
    static constexpr double GOAL_LINE = 120;

    /// Places the buildings, each on the map's target of its id.
    Referee(core::BattleField& field, std::array<int, 2> buildingLevels);

    /// Call after every step. A touchdown begins the break between two rounds.
    std::vector<Goal> judge();

    const std::array<int, 2>& scores() const { return scores_; }
    bool isOver() const;

private:
    void judgeBuildings(std::vector<Goal>& goals);
    void judgeTouchdown(std::vector<Goal>& goals);
    Goal score(int side, int unitId, int points);

    core::BattleField& field_;
    std::vector<int> standing_;
    std::array<int, 2> scores_{};
    int round_ = 1;
};

} // namespace server
