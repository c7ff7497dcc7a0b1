#pragma once

#include "client/controls/toasts/BaseToast.h"

namespace client {

/// The emotes on a band at the bottom, named "emote-picker". Sends "change" with the chosen one before it closes.
class EmoteToast : public BaseToast {
public:
    EmoteToast();

protected:
    void initialize() override;
    /// Takes the touches beside the band without dimming the screen.
    Ref<DisplayObject> defaultOverlayFactory() override { return makeBackdrop(0, 0); }
};

} // namespace client
