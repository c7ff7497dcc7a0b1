/*
 * Keeps the score by comparing the field with what should stand on it. The constructor puts up the
 * buildings, except in a touchdown battle, and lists their ids in standing_. After each step
 * judge() turns fallen buildings, or a unit on a goal line, into goals, and isOver() weighs the
 * scores against the clock.
 */
#include "server/battle/Referee.h"

#include "core/battle/BattleField.h"
#include "core/battle/Summoning.h"
#include "core/constants/CardTypes.h"
#include "core/socials/Challenge.h"

namespace server {

using core::BattleField;
using core::Challenge;

namespace {

constexpr int REGULAR_TIME = 2;
constexpr int EXTRA_TIME = 3;

bool isBase(int id) {
    return id < 2;
}

int sideBuildingOf(int mode) {
    constexpr int TOWER_WARDEN = 222;
    constexpr int MELON_MONGER = 221;
    constexpr int DJ_TUSK = 224;
    switch (mode) {
    case Challenge::MODE_2_BAZAAR: return MELON_MONGER;
    case Challenge::MODE_3_CLUB: return DJ_TUSK;
    default: return TOWER_WARDEN;
    }
}

bool isOnTheGoalLine(const core::Unit& unit) {
    return unit.side == 0 ? unit.y <= Referee::GOAL_LINE : unit.y >= BattleField::HEIGHT - Referee::GOAL_LINE;
}

} // namespace

Referee::Referee(BattleField& field, std::array<int, 2> buildingLevels) : field_(field) {
    const core::FieldData& map = *field.field;
    if (map.mode == Challenge::MODE_1_TOUCHDOWN)
        return;
    // The index is also the unit's id, by which judgeBuildings() finds it again, and its parity
    // gives the side.
    for (int id = 0; id < BUILDING_COUNT; ++id) {
        const int type = isBase(id) ? core::CardTypes::C201 : sideBuildingOf(map.mode);
        const core::Point2 place = map.target(id);
        core::summonUnit(field, {id, type, buildingLevels[id % 2], id % 2, place.x, place.y}, {.noSummonTime = true});
        standing_.push_back(id);
    }
}

std::vector<Goal> Referee::judge() {
    std::vector<Goal> goals;
    if (field_.field->mode == Challenge::MODE_1_TOUCHDOWN)
        judgeTouchdown(goals);
    else
        judgeBuildings(goals);
    return goals;
}

void Referee::judgeBuildings(std::vector<Goal>& goals) {
    // Erasing the id as it scores makes each building count once, though it stays gone in later
    // steps. Building 3 is side 1's, so its fall gives side 0 a point.
    std::erase_if(standing_, [&](int id) {
        if (const core::Unit* building = field_.units.get(id); building && !building->disposed())
            return false;
        goals.push_back(score(1 - id % 2, id, isBase(id) ? WINNING_SCORE : 1));
        return true;
    });
}

void Referee::judgeTouchdown(std::vector<Goal>& goals) {
    if (field_.state != BattleField::STATE_2_STARTED)
        return;
    for (const core::Unit& unit : field_.units.values()) {
        if (unit.disposed() || !isOnTheGoalLine(unit))
            continue;
        // The first unit found on a goal line ends the search, so a step yields at most one
        // touchdown.
        goals.push_back(score(unit.side, unit.id, 1));
        return field_.requestKillPioneers(unit.side);
    }
}

Goal Referee::score(int side, int unitId, int points) {
    // A base that falls at 2 points makes 3, not 5.
    scores_[side] = std::min(WINNING_SCORE, scores_[side] + points);
    return {side, unitId, ++round_};
}

bool Referee::isOver() const {
    // A tie plays on into extra time. A goal there breaks the tie, the limit drops back to the
    // regular time, which has passed, and the battle ends at once.
    const int limit = field_.getTime(scores_[0] == scores_[1] ? EXTRA_TIME : REGULAR_TIME);
    return std::ranges::max(scores_) >= WINNING_SCORE || field_.getDuration() >= limit;
}

} // namespace server
