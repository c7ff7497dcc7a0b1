#pragma once

#include "client/controls/overlays/BaseOverlay.h"

namespace client {

/// An overlay that has the whole stage to itself: the screen beneath is hidden and the music turned down until the last
/// such overlay has gone. A touch does not close it; the back key does.
class RevealOverlay : public BaseOverlay {
public:
    RevealOverlay() { closeOnStage = false; }

protected:
    void initialize() override;
    /// How long the backdrop takes to come in; the opening transition lasts as long.
    virtual Seconds fadeTime() const { return 0.3s; }
    /// A pattern drifting quickly over dark blue. Whatever an override gives must be opaque.
    Ref<DisplayObject> defaultOverlayFactory() override;
    static Ref<DisplayObject> makePattern(Color background, double movingSpeed);
    void onDispose() override;

private:
    class Hush;

    std::shared_ptr<Hush> hush_;
};

} // namespace client
