/*
 * Draws a needle over a dial and animates them by tweens on three objects: the needle plays its
 * own turns, the dial carries the stepped turn of `rotateTo`, and the icon itself carries the
 * scaling. What `stop` ends follows from that split.
 */
#include "client/controls/indicators/CountdownIcon.h"

#include "client/controls/indicators/Needle.h"

#include <cmath>
#include <numbers>

namespace client {

void CountdownIcon::setUp() {
    dial_ = add<Image>(getTexture("timer"));
    dial_->alignPivot();
    needle_ = add<Needle>(0.47);
    if (autoplay_)
        play();
}

void CountdownIcon::play() {
    needle_->play(1s);
}

void CountdownIcon::stop() {
    needle_->stop();
    stopTweens();
}

void CountdownIcon::rotateTo(double from, double to, Seconds duration) {
    const auto show = [this, from](double turned) {
        constexpr double step = 10;
        // Only whole steps show. From 90 to 0 degrees, a turn of -25 truncates to -20, so the
        // needle stands at 70.
        needle_->setRotation((from + std::trunc(turned / step) * step) * std::numbers::pi / 180);
    };
    show(0);
    // On the dial, whose tweens `stop` leaves alone.
    tween(*dial_, duration).value(0, to - from, show);
}

void CountdownIcon::scaleTo(double value, Seconds delay, Seconds duration, std::function<void()> endCallback) {
    tween(*this, duration, Ease::InBack)
        .delay(delay)
        .from(Prop::scale, scaleX() * 1.5)
        .to(Prop::scale, value)
        .onComplete(std::move(endCallback));
}

} // namespace client
