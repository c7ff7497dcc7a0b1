/*
 * Moves the field on in whole steps and looks after each one for queued summons whose moment has
 * come.
 */
#include "client/views/FieldPacer.h"

namespace client {

using core::BattleField;

void FieldPacer::advanceTo(double moment) {
    // What is left of a step waits for the next call.
    while (field_.state <= BattleField::STATE_3_PAUSED && field_.now + BattleField::DELTA_TIME <= moment) {
        field_.update(BattleField::DELTA_TIME);
        enterDueSummons();
    }
}

void FieldPacer::summon(std::vector<core::SummonRecord> records, double moment, double clock,
                        core::SummonOptions options) {
    // Four steps past the clock is the limit; a moment equal to `now` enters directly, with offset
    // 0.
    if (moment > field_.now && moment <= clock + 2 * TRAIL)
        waiting_.push_back({std::move(records), moment, std::move(options)});
    else
        core::summonUnits(field_, records, moment - field_.now, options);
}

void FieldPacer::enterDueSummons() {
    while (!waiting_.empty() && waiting_.front().moment <= field_.now) {
        const Summon due = std::move(waiting_.front());
        waiting_.pop_front();
        core::summonUnits(field_, due.records, 0, due.options);
    }
}

} // namespace client
