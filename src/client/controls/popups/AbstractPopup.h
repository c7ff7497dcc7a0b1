#pragma once

#include "client/controls/overlays/BaseOverlay.h"

namespace client {

/// A window that flies in and out of a box of the screen. The back key or a tap beside the box dismisses it.
/// Set `transitionIn` before this class's `initialize`; the closing is its reverse, made then, unless `transitionOut`
/// is set too.
class AbstractPopup : public BaseOverlay {
public:
    AbstractPopup();

    void close(bool dispose = true) override;

protected:
    void initialize() override;
    /// Starts the opening again, after `transitionIn` has been changed.
    void rejustLayoutByTransitionData();
    void transitionInCompleted() override;

    /// When the stage is resized, the room above and below the box keeps its proportion; with this, the room below
    /// stays as it is.
    bool followsBottom_ = false;

private:
    /// A box of the transitions, on the stage as it is now.
    Rect refitted(Rect box) const;
    void followStage();

    /// The height of the stage that the transitions were made for.
    double plannedHeight_ = 0;
};

} // namespace client
