#pragma once

#include "core/battle/BattleField.h"
#include "core/battle/Summoning.h"

#include <deque>

namespace client {

/// Steps a field in the server's own steps, a little behind the game's clock, so that a summon nearly always arrives
/// before its moment and enters at the same step as on the server. The alternative, a rewind, costs two extra steps,
/// and those are enough to turn a close duel the other way. Times are in the battle's milliseconds.
class FieldPacer {
public:
    /// How far the field stays behind the clock; a message may be this much later than the others without harm.
    static constexpr int TRAIL = 2 * core::BattleField::DELTA_TIME;

    explicit FieldPacer(core::BattleField& field) : field_(field) {}

    /// Runs the whole steps up to that moment, with the summons that fall on them.
    void advanceTo(double moment);
    /// Keeps a summon for its step. If that has passed it is replayed with a rewind, and if it lies well beyond
    /// `clock` it enters at once.
    void summon(std::vector<core::SummonRecord> records, double moment, double clock, core::SummonOptions options);

private:
    struct Summon {
        std::vector<core::SummonRecord> records;
        double moment;
        core::SummonOptions options;
    };

    void enterDueSummons();

    core::BattleField& field_;
    std::deque<Summon> waiting_;
};

} // namespace client
