/*
 * Animates properties or plain numbers along a clock that is negative while waiting. The builder
 * methods fill in tracks, timing and callbacks; advance then adds the frame time, and play passes
 * through begin once and through show for each step, looping where plays repeat. Callbacks may
 * stop the tween, so its activity is checked again after they run.
 */
#include "platform/display/Tween.h"

#include "platform/display/Stage.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Frame times are summed, so a tween of exactly twelve frames must not need a thirteenth for a rounding error.
constexpr double EPSILON = 1e-9;

struct Accessor {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

const Accessor& accessorOf(Prop prop) {
    using D = DisplayObject;
    // The value of Prop is the index, so the rows must keep the order of that enum. The uniform
    // scale is read through scaleX.
    static constexpr Accessor accessors[] = {{&D::x, &D::setX},           {&D::y, &D::setY},
                                             {&D::width, &D::setWidth},   {&D::height, &D::setHeight},
                                             {&D::scaleX, &D::setScale},  {&D::scaleX, &D::setScaleX},
                                             {&D::scaleY, &D::setScaleY}, {&D::rotation, &D::setRotation},
                                             {&D::alpha, &D::setAlpha}};
    return accessors[static_cast<int>(prop)];
}

} // namespace

Tween& tween(base::Object& owner, DisplayObject& target, base::Seconds duration, Ease ease) {
    const auto started = std::make_shared<Tween>(target, duration, ease);
    target.addTween(Stage::current().animator().start(owner, started));
    return *started;
}

// The minimum duration keeps the division in play defined and lets its loop end even for an
// endless repeat without a pause.
Tween::Tween(DisplayObject& target, base::Seconds duration, Ease ease)
    : target_(base::ref(target)), duration_(std::max(1e-4, duration.count())), ease_(ease) {}

Tween& Tween::to(Prop prop, double value) {
    // Two tracks let each axis start from its own current value.
    if (prop == Prop::scale)
        return to(Prop::scaleX, value).to(Prop::scaleY, value);
    tracks_.push_back({.prop = prop, .to = value});
    return *this;
}

Tween& Tween::from(Prop prop, double value) {
    if (const auto target = target_.lock())
        (*target.*accessorOf(prop).set)(value);
    return *this;
}

Tween& Tween::value(double from, double to, std::function<void(double)> setter) {
    tracks_.push_back({.from = from, .to = to, .setter = std::move(setter)});
    return *this;
}

Tween& Tween::delay(base::Seconds delay) {
    time_ = -std::max(0.0, delay.count());
    return *this;
}

Tween& Tween::repeat(int count, base::Seconds pause) {
    playsLeft_ = count;
    pause_ = std::max(0.0, pause.count());
    return *this;
}

Tween& Tween::reverse() {
    reverses_ = true;
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onRepeat(Callback callback) {
    onRepeat_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::advance(double seconds) {
    run([this, seconds] {
        // The lock keeps the target alive for the whole step, whatever the callbacks release.
        if (const auto target = target_.lock())
            play(*target, seconds);
        else
            end();
    });
}

void Tween::play(DisplayObject& target, double seconds) {
    time_ += seconds;
    // A long frame may span several plays. With a duration of 0.3, a pause of 0.1 and three plays,
    // a step of 1.0 finishes two plays, leaves 0.6 and then 0.2, and shows the third at two
    // thirds.
    while (isActive() && time_ > EPSILON) {
        if (!std::exchange(started_, true))
            begin(target);
        const bool over = time_ + EPSILON >= duration_;
        if (isActive())
            show(target, over ? 1 : time_ / duration_);
        if (!over || !isActive())
            return;
        if (playsLeft_ == 1) {
            end();
            return onComplete_ ? onComplete_() : void();
        }
        // A count of 0 stays 0 and so never reaches the 1 that ends the tween.
        playsLeft_ -= playsLeft_ > 0;
        time_ -= duration_ + pause_;
        backwards_ = reverses_ && !backwards_;
        run(onRepeat_);
    }
}

void Tween::begin(DisplayObject& target) {
    // The callback runs before the start values are read, so the motion sets out from whatever it
    // changed. Later plays reuse these values.
    run(onStart_);
    for (Track& track : tracks_)
        if (!track.setter)
            track.from = (target.*accessorOf(track.prop).get)();
}

void Tween::show(DisplayObject& target, double ratio) {
    const double progress = eased(ease_, backwards_ ? 1 - ratio : ratio);
    for (const Track& track : tracks_) {
        const double value = std::lerp(track.from, track.to, progress);
        if (track.setter)
            track.setter(value);
        else
            (target.*accessorOf(track.prop).set)(value);
    }
    run(onUpdate_);
}

void Tween::release() {
    tracks_.clear();
    onStart_ = onUpdate_ = onRepeat_ = onComplete_ = nullptr;
}

} // namespace platform
