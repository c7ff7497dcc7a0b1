#pragma once

#include "client/controls/ClosableLayout.h"

namespace client {

/// A window over a backdrop that dims the screen and takes every touch around it. The back key dismisses it in any
/// state, and so does any touch unless `closeOnStage` is off.
class BaseOverlay : public ClosableLayout {
public:
    bool hasOverlay = true;
    /// Whether a touch that ends on the backdrop dismisses the window.
    bool closeOnOverlay = false;

protected:
    void initialize() override;
    virtual Ref<DisplayObject> defaultOverlayFactory();
    /// A backdrop so large that it covers the screen wherever the window's box lies.
    static Ref<DisplayObject> makeBackdrop(Color color, double alpha);

    /// For a composition that is placed by hand: the overlay takes the stage's size and keeps it, and is scaled and
    /// centred if the stage is resized. Place its children by `height()`.
    void coverStage();
    void stage_keyUpHandler(KeyEvent& event) override;
    void stage_touchHandler(const TouchEvent& event) override;

    /// The backdrop, which is the bottom child; null without `hasOverlay`.
    Ref<DisplayObject> overlay_;

private:
    void fitToStage();
};

} // namespace client
