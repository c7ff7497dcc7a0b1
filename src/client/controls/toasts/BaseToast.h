#pragma once

#include "client/controls/popups/AbstractPopup.h"

namespace client {

/// A band across the screen that slides in from an edge without dimming the rest. Its fields are read when it is
/// initialised.
class BaseToast : public AbstractPopup {
public:
    enum AnimationMode { ANIMATION_MODE_TOP, ANIMATION_MODE_BOTTOM };

    BaseToast() { hasOverlay = false; }

    /// None for a toast that stays until it is closed.
    std::optional<Seconds> closeAfter;

protected:
    void initialize() override;

    double toastHeight_ = 220;
    AnimationMode animationMode_ = ANIMATION_MODE_TOP;
};

} // namespace client
