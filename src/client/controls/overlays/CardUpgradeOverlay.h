#pragma once

#include "client/controls/CardView.h"
#include "client/controls/overlays/rewards/RevealOverlay.h"

namespace client {

/// Celebrates a card that has just reached its next level, and then waits for a tap on "dismiss-upgrade".
class CardUpgradeOverlay : public RevealOverlay {
public:
    /// `showGains` adds what the new level has brought to the features.
    CardUpgradeOverlay(int cardType, bool showGains);

    /// Ends the deck tutorial if its card has been upgraded.
    static void recordTutorialUpgrade();

protected:
    /// Opaque black; a half-transparent backdrop lies over it, and the falling scraps between the two.
    Ref<DisplayObject> defaultOverlayFactory() override;
    /// The screen goes dark at once.
    Seconds fadeTime() const override { return 0s; }
    void initialize() override;

private:
    void levelUp();
    void addEffects();
    void showFeatures();
    void awaitTap();

    const int cardType_;
    const int level_;
    const bool showGains_;
    Ref<CardView> cardView_;
};

} // namespace client
