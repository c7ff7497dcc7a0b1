#pragma once

#include "client/controls/overlays/BaseOverlay.h"

namespace client {

/// A window that flies in and out of a box of the screen. The back key or a tap beside the box dismisses it.
/// Set `transitionIn` before this class's `initialize`; the closing is its reverse unless `transitionOut` is set too.
class AbstractPopup : public BaseOverlay {
public:
    AbstractPopup();

    void close(bool dispose = true) override;

protected:
    void initialize() override;
    /// Starts the opening again, after `transitionIn` has been changed.
    void rejustLayoutByTransitionData();

private:
    bool closesInReverse_ = false;
};

} // namespace client
