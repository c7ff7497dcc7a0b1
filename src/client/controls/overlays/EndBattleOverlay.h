#pragma once

#include "client/controls/overlays/EndOverlay.h"

namespace platform {
class ItemRenderer;
}

namespace client {

/// How a battle has ended: both players' ribbons and stars, the rewards, and a button named "ok" that closes it.
/// It notes in the record's `outcomes` where each reward lay, for the home page to fly it in from there.
class EndBattleOverlay : public EndOverlay {
public:
    using EndOverlay::EndOverlay;

protected:
    void initialize() override;
    /// With the notes on why a win has brought no book or no points.
    std::vector<RewardRow> getRewardsCollection() const override;

private:
    bool isFriendly() const;
    /// How far the own score is ahead of the opponent's.
    int lead() const;
    /// Shrinks the content in a squat window.
    void fitContent();
    void addRibbons();
    void addRewards(std::vector<RewardRow> rows);
    void recordFlight(const ItemRenderer& tile);

    Ref<LayoutGroup> content_;
};

} // namespace client
