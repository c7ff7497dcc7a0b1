/*
 * Shows a hand that tilts down and springs back in an endless loop, each round being started by
 * the end of the one before.
 */
#include "client/controls/animations/HandPoint.h"

namespace client {
namespace {

constexpr double RAISED_SCALE = 1.2;
constexpr double RAISED_ROTATION = 0.1;

} // namespace

HandPoint::HandPoint(double x, double y) : Image(getTexture("hand")) {
    setName("hand");
    setPosition(x + 320, y);
    setScale(RAISED_SCALE);
    setPivot(width(), height());
    setTouchable(false);
}

void HandPoint::onAddedToStage() {
    // Being added to the stage again would otherwise start a second loop beside the first.
    stopTweens();
    tap(0s);
}

// The press takes 0.2 s, and the lift runs from 0.5 s to 0.9 s. With the pause of 0.9 s before it,
// each later round lasts 1.8 s.
void HandPoint::tap(Seconds delay) {
    tween(*this, 0.2s).delay(delay).from(Prop::rotation, RAISED_ROTATION).to(Prop::rotation, -0.5).to(Prop::scaleX, 1);
    tween(*this, 0.4s, Ease::OutBack)
        .delay(delay + 0.5s)
        .to(Prop::rotation, RAISED_ROTATION)
        .to(Prop::scaleX, RAISED_SCALE)
        .onComplete([this] { tap(0.9s); });
}

} // namespace client
