#pragma once

#include "client/models/vo/BattleData.h"
#include "core/battle/units/Unit.h"
#include "journeys/Journey.h"
#include "server/battle/Battle.h"

namespace tests {

/// A journey that leads through battles. Points are those of the field as the player sees it.
class BattleJourney : public Journey {
protected:
    /// Waits through the poster and the banner, and taps the tutorial's greeting away, until cards can be played.
    void waitForHand();
    /// Waits for the elixir and drags the card in that place of the hand onto the field.
    void playCard(int slot, Point to);
    /// Plays by real drags until the battle ends: as the tutorial's hand shows while it shows, else down one lane.
    void fight();
    /// Brings a side's base down on the server, and waits for the word of it.
    void topple(int side);
    /// Closes the end overlay, and waits for the screen that lay beneath the battle.
    void leaveBattle();
    /// From the poster to the dashboard.
    void playBattle();

    core::BattleField& field();
    bool isOver() { return field().state >= core::BattleField::STATE_4_ENDED; }
    /// The oldest that runs; throws when there is none.
    const server::Battle& serverBattle();
    /// Where the tutorial's hand starts and ends its swipe; empty when there is no hint.
    std::vector<Point> hintedSwipe();

private:
    bool canPlay(Point card);
};

} // namespace tests
