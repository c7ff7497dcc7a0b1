#pragma once

#include "server/battle/Tactics.h"

namespace server {

/// Plays one side of a battle by the same rules as a person, and about as quickly. In a tutorial battle it is the
/// trainer, who only sends a small troop now and then.
class ComputerOpponent {
public:
    ComputerOpponent(Battle& battle, int side);

    /// Call after every step.
    void think();

private:
    std::optional<Move> choose(const Tactics& tactics);
    double risk() const;
    void play(Move move);
    void rest(double shortestMs, double longestMs);

    Battle& battle_;
    int side_;
    /// Its own, so that a battle goes the same way whatever else draws meanwhile.
    base::Random random_;
    double nextThoughtAt_ = 0;
    /// The elixir that it gathers before a push.
    double savings_ = 0;
};

} // namespace server
