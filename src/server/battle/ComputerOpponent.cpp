/*
 * Decides when and what the computer's side summons. After every step think() checks whether its
 * pause is over, reads the field through a fresh Tactics, lets choose() pick a move and plays it
 * if the elixir covers the cost. A move that is too dear is dropped, not queued, and the next
 * thought starts from the field as it is then.
 */
#include "server/battle/ComputerOpponent.h"

#include "core/battle/units/Card.h"
#include "core/socials/Challenge.h"

namespace server {
namespace {

constexpr double NEARLY_FULL = core::ElixirUpdater::MAX_VALUE - 0.3;

} // namespace

ComputerOpponent::ComputerOpponent(Battle& battle, int side)
    : battle_(battle), side_(side), random_(base::Random::shared().next()) {
    // The other side first sees the opening scene.
    rest(5000, 7000);
}

void ComputerOpponent::think() {
    const core::BattleField& field = battle_.field();
    // Until something is summoned, each call pushes the pause ahead of now, so the trainer answers
    // the first summon after 2 to 3 seconds at the earliest.
    const bool pupilHasNotBegun = battle_.isTutorial() && field.numSummonedUnits == 0;
    if (pupilHasNotBegun)
        rest(2000, 3000);
    if (field.now < nextThoughtAt_ || field.state != core::BattleField::STATE_2_STARTED)
        return;

    const Tactics tactics(battle_, side_, random_);
    const auto move = battle_.isTutorial() ? tactics.anything() : choose(tactics);
    if (battle_.isTutorial())
        rest(14000, 18000);
    else
        rest(500, 1200);
    if (move && move->card->elixirSize <= battle_.elixir(side_))
        play(*move);
}

std::optional<Move> ComputerOpponent::choose(const Tactics& tactics) {
    const double elixir = battle_.elixir(side_);
    if (const auto move = tactics.spell(elixir >= NEARLY_FULL ? 0.6 : 1))
        return move;
    if (const auto move = tactics.defence(risk()))
        return move;
    // Savings hold back a push alone, as spells and defence have had their turn above. They start
    // at 0, so the first push need not wait.
    if (elixir < savings_)
        return std::nullopt;
    if (const auto move = tactics.attack()) {
        savings_ = random_.real(6, NEARLY_FULL);
        return move;
    }
    if (elixir < NEARLY_FULL)
        return std::nullopt;
    const auto move = tactics.spell(0);
    return move ? move : tactics.anything();
}

/// Buildings deal with a stray intruder by themselves. Late in a battle, one who is not ahead dares more.
double ComputerOpponent::risk() const {
    // With 1.5, defenders worth 4 facing a group worth 9 get help, since 4 + 1.5 < 9; with 6 they
    // do not.
    const core::BattleField& field = battle_.field();
    if (field.field->mode == core::Challenge::MODE_1_TOUCHDOWN)
        return 0;
    const bool isLate = field.getDuration() > field.getTime(1);
    return isLate && battle_.scores()[side_] <= battle_.scores()[1 - side_] ? 6 : 1.5;
}

void ComputerOpponent::play(Move move) {
    const core::BattleField& field = battle_.field();
    // The drop must be corrected before seenFrom() turns it from the side's own view into a point
    // on the field.
    field.fixSummonPosition(move.drop, move.card->type, field.getSummonState(1 - side_));
    battle_.summon(side_, move.card->type, seenFrom(side_, move.drop));
}

void ComputerOpponent::rest(double shortestMs, double longestMs) {
    nextThoughtAt_ = battle_.field().now + random_.real(shortestMs, longestMs);
}

} // namespace server
