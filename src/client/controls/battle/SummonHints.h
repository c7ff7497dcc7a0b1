#pragma once

#include "client/models/Shared.h"

#include <utility>

namespace core {
class BattleField;
}

namespace client {

class BattleDeckCard;
class TutorialSwipeOverlay;

/// The finger that shows a new player which card to drag where, and the pauses that wait for it, both as the rule
/// script has them. After the tutorial battles it does nothing.
class SummonHints : public base::Object {
public:
    SummonHints(Ref<core::BattleField> field, std::vector<Ref<BattleDeckCard>> hand);

    /// The hand has arrived; the player has scored for the first time; the player has summoned.
    void start();
    void newRound(int round);
    void cover();

    /// Where the pending hint puts the next card whatever the player does, if it insists. Forgets the hint.
    std::optional<Point> takeForcedPoint() { return std::exchange(forcedPoint_, std::nullopt); }

    /// Closes every hint still showing. The hints lie on the navigator itself, where the tutorials' `removeAll` does
    /// not reach, so whoever removes the tutorials calls this too.
    void removeAll();

private:
    void showSummonTutorial(std::string_view phase, int progress);

    Ref<core::BattleField> field_;
    std::vector<Ref<BattleDeckCard>> hand_;
    int mode_;
    int wins_;
    bool inTutorial_;
    /// The last summon and the last round after which there may be a hint.
    int numCovers_;
    int numRounds_;
    std::optional<Point> forcedPoint_;
    std::vector<Weak<TutorialSwipeOverlay>> shown_;
};

} // namespace client
