/*
 * Turns an image by a quarter turn at once and then on a timer; the elastic easing overshoots
 * before each turn settles.
 */
#include "client/controls/indicators/Needle.h"

#include <numbers>

namespace client {

Needle::Needle(double rotation) : Image(getTexture("timer-needle")) {
    alignPivot();
    setRotation(rotation);
}

void Needle::play(Seconds interval) {
    // Without this, a second call would add its turns to a tween still running.
    stop();
    rotate();
    timer_ = every(interval, [this] { rotate(); });
}

void Needle::stop() {
    timer_.cancel();
    stopTweens();
}

void Needle::rotate() {
    tween(*this, 0.5s, Ease::OutElastic).to(Prop::rotation, rotation() + std::numbers::pi / 2);
}

} // namespace client
