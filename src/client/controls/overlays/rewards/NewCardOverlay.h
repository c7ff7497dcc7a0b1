#pragma once

#include "client/controls/overlays/rewards/EarnOverlay.h"

namespace client {

/// Reveals one reward that is no book: a card or an amount of a resource. Once it is out, any touch closes the overlay.
/// A card that the player does not have when the outcomes are set is announced as new.
class NewCardOverlay : public EarnOverlay {
public:
    using EarnOverlay::EarnOverlay;

protected:
    void reveal() override;
    /// It stands over its backdrop at once.
    Seconds fadeTime() const override { return 0s; }

private:
    bool isNewCard() const;
    void showDetails();

    Ref<Armature> armature_;
};

} // namespace client
