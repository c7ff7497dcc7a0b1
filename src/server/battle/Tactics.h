#pragma once

#include "base/Random.h"
#include "server/battle/Battle.h"

#include <optional>

namespace server {

/// A card of the hand and where to drop it, as the side sees the field.
struct Move {
    const core::Card* card;
    core::Point2 drop;
};

/// Reads the field at one moment for one side and suggests moves, affordable or not. It sees what a player sees:
/// the units and its own hand.
class Tactics {
public:
    Tactics(const Battle& battle, int side, base::Random& random);

    /// The spell that does the most for its price, if it is worth at least `share` of that.
    std::optional<Move> spell(double share) const;
    /// An answer to the foremost intruder, unless its group is worth at most `risk` elixir more than the defenders.
    std::optional<Move> defence(double risk) const;
    /// The start of a push, or support for the one that is under way.
    std::optional<Move> attack() const;
    /// The cheapest card, put where it may be of some use; for when elixir would go to waste.
    std::optional<Move> anything() const;

private:
    struct Piece {
        const core::Unit* unit;
        core::Point2 at;
        /// In elixir, for the health that is left.
        double worth;
    };

    /// The card of the hand with the best rating above 0.
    const core::Card* bestCard(const std::function<double(const core::Card&)>& rate) const;
    double spellWorth(const core::Card& spell, const core::Point2& centre) const;
    double attackLane() const;
    static double worthAround(const std::vector<Piece>& pieces, const core::Point2& centre, double radius);

    const Battle& battle_;
    int side_;
    base::Random& random_;
    std::vector<Piece> own_;
    std::vector<Piece> enemies_;
};

} // namespace server
