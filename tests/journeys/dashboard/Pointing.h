#pragma once

#include "journeys/Journey.h"

namespace tests {

/// For journeys that follow the tutorial's hand.
template <class Base>
class Pointing : public Base {
protected:
    /// Waits for the hand inside the target and for the bottom of its tap, and holds that its fingertip then touches
    /// the middle of the target's top edge, or the point `lower` below it.
    void expectTheHandTouches(const std::string& target, double lower = 0) {
        const auto hand = this->waitFor(target + " > hand");
        this->waitUntil("the hand to come down", [&] { return hand->rotation() < -0.49; });
        // The art's fingertip lies at its left edge, four fifths down.
        const Rect art = hand->localBounds();
        const Point tip = hand->localToGlobal({art.x, art.y + 0.8 * art.height});
        const auto control = this->find(target);
        const Rect box = control->localBounds();
        const Point aim = control->localToGlobal({box.x + box.width / 2, box.y + lower});
        EXPECT_LT(std::hypot(tip.x - aim.x, tip.y - aim.y), TOUCH)
            << "the hand in " << target << " aims at " << aim.x << ", " << aim.y << ", its fingertip comes down at "
            << tip.x << ", " << tip.y;
        EXPECT_TRUE(control->boundsOnStage().inflated(TOUCH, TOUCH).contains(tip)) << target;
    }

private:
    /// About half the fingertip's width.
    static constexpr double TOUCH = 8;
};

} // namespace tests
