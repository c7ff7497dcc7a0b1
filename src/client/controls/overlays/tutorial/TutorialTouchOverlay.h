#pragma once

#include "client/controls/overlays/tutorial/TutorialOverlay.h"

namespace client {

/// A hand that taps at a point.
class TutorialTouchOverlay : public TutorialOverlay {
public:
    /// The hand goes into `context`, in whose units the point is; without one, into the battle field.
    explicit TutorialTouchOverlay(TutorialTask task, Weak<Sprite> context = {});
    /// A quick hint outside any sequence.
    TutorialTouchOverlay(Point point, Weak<Sprite> context);

protected:
    void transitionInStarted() override;
    void endShow() override;
    void onDispose() override;

private:
    Weak<Sprite> context_;
    Ref<DisplayObject> hand_;
};

} // namespace client
