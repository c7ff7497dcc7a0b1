#pragma once

#include "client/controls/overlays/rewards/EarnOverlay.h"
#include "client/controls/overlays/rewards/Spinner.h"

namespace client {

/// The reveal of a free book: a wheel of books turns ever faster and bursts, leaving the one that was won. A tap hands
/// over to an `OpenBookOverlay`. The wheel is only a show; the rules have chosen the book already.
class FortuneOverlay : public EarnOverlay {
public:
    using EarnOverlay::EarnOverlay;

    void abandon() override;

protected:
    void initialize() override;
    /// It stands over its backdrop at once.
    Seconds fadeTime() const override { return 0s; }
    Ref<DisplayObject> defaultOverlayFactory() override { return makeBackdrop(0, 1); }
    void reveal() override { handOver(); }

private:
    void spin();
    void turnWheel();
    void flicker(Seconds delay, bool dark);
    void stopWheel();
    void openBook();
    void handOver();

    /// Radians a frame, and the wheel's radius.
    double delta_ = 0.005;
    double fortuneHeight_ = 300;
    std::vector<Spinner> spinners_;
    base::Handle turning_;
    Ref<DisplayObject> shadow_;
    Ref<EarnOverlay> bookOverlay_;
};

} // namespace client
