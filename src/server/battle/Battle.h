#pragma once

#include "core/battle/BattleField.h"
#include "core/battle/Summoning.h"
#include "server/battle/Contestant.h"
#include "server/battle/Hand.h"
#include "server/battle/Referee.h"

namespace server {

/// A point of the field as a side sees it, with its own end at the bottom; and the other way round.
inline core::Point2 seenFrom(int side, const core::Point2& point) {
    return side == 0 ? point : core::Point2(core::BattleField::WIDTH - point.x, core::BattleField::HEIGHT - point.y);
}

struct BattleSetup {
    std::array<Contestant, 2> sides;
    int mode = 0;
    /// The text of the mode's map.
    std::string map;
    std::int64_t nowMillis = 0;
    int friendlyMode = 0;
    /// The field waits for side 0 to follow the rule script's hints.
    bool isTutorial = false;
};

/// A battle by the rules: the field that the clients step too, the hands, and the score. It knows nobody's connection.
class Battle {
public:
    /// Hears what the clients have to be told.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onSummon(std::span<const core::SummonRecord> /*records*/) {}
        /// The side's elixir has reached another whole number, or it has tried to summon.
        virtual void onElixir(int /*side*/) {}
        /// A unit has died, or a second has passed.
        virtual void onRollCall() {}
        virtual void onGoal(const Goal& /*goal*/) {}
    };

    Battle(BattleSetup setup, Listener& listener);

    /// One step of the field; nothing once the battle is over.
    void step();
    /// Plays a card at a point of the field, if the side holds it, can pay for it and may put it there.
    bool summon(int side, int type, const core::Point2& point);
    /// A client that comes back shows the tutorial's hints from the first on.
    void restartTutorial();

    bool isOver() const { return field_.state == core::BattleField::STATE_4_ENDED; }
    bool isTutorial() const { return isTutorial_; }
    const std::array<int, 2>& scores() const { return referee_.scores(); }
    const core::BattleField& field() const { return field_; }
    const Contestant& contestant(int side) const { return sides_[side].contestant; }
    const Hand& hand(int side) const { return sides_[side].hand; }
    /// The card must be in the side's deck.
    const core::Card& card(int side, int type) const { return *field_.decks.at(side).get(type); }
    double elixir(int side) const { return field_.elixirUpdater.bars[side]; }

private:
    struct Side {
        Contestant contestant;
        Hand hand{contestant.cardTypes()};
        /// The last summon's price, which the client may not have heard of yet.
        int lastCost = 0;
        double lastSummonAt = 0;
    };

    core::BattleField& startField(BattleSetup& setup);
    bool trySummon(int side, int type, core::Point2 drop);
    bool mayHaveSeemedAffordable(int side, int cost);
    void turnHand(int side, int type);
    std::vector<core::SummonRecord> formation(int side, const core::Card& card, const core::Point2& drop);

    Listener& listener_;
    bool isTutorial_;
    std::array<Side, 2> sides_;
    core::BattleField field_;
    Referee referee_;
    int steps_ = 0;
    int nextUnitId_ = Referee::BUILDING_COUNT;
    /// How many of the ids given so far belong to no living unit.
    int fallen_ = 0;
};

} // namespace server
