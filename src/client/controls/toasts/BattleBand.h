#pragma once

#include "client/controls/toasts/BaseToast.h"

namespace client {

/// The see-through strip on which a battle's toasts lie.
struct BattleBand {
    double y = 0;
    double height = 0;
    Color color = 0;
    double alpha = 1;
};

/// Makes a toast that is not yet initialised drop into the band, and lets the player's touches through it.
inline void dressAsBattleBand(BaseToast& toast, const BattleBand& band) {
    toast.transitionIn = {.time = 0.7s,
                          .transition = Ease::OutBack,
                          .sourceBound = {0, band.y - 50, stageWidth(), band.height},
                          .destinationBound = {0, band.y, stageWidth(), band.height}};
    toast.setTouchable(false);
    toast.setBackgroundSkin(make<Quad>(1, 1, band.color));
    toast.backgroundSkin()->setAlpha(band.alpha);
}

} // namespace client
