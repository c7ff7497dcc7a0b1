#pragma once

#include "client/controls/overlays/BaseOverlay.h"

namespace client {

/// Blinks when the reply to a command is late. Unless it is closed within 15 s, it gives the connection up.
class LowConnectionOverlay final : public BaseOverlay {
public:
    explicit LowConnectionOverlay(std::string command);

    /// The command whose deadline has passed.
    const std::string data;

private:
    void initialize() override;
    Ref<DisplayObject> defaultOverlayFactory() override { return makeBackdrop(0, 0.2); }
    void addReloadPopup();
};

} // namespace client
