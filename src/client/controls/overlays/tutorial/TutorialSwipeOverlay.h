#pragma once

#include "client/controls/overlays/tutorial/TutorialOverlay.h"

namespace client {

/// A finger that keeps dragging a card along the step's points.
class TutorialSwipeOverlay : public TutorialOverlay {
public:
    using TutorialOverlay::TutorialOverlay;

protected:
    void initialize() override;
    void transitionInCompleted() override;
    void endShow() override;

private:
    void stepFirst();
    /// From the point of that index to the next, if there is one.
    void stepMid(std::size_t index);
    void stepLast();
    Tween& moveFinger(double time, Point to, bool pressed);

    Ref<Sprite> finger_;
    Ref<Image> cardFrame_;
};

} // namespace client
