/*
 * Turns pointer samples and elapsed time into a position between 0 and a maximum, with an elastic
 * stretch past both ends. A motion begins in `start`, which notes where it sets out, and `advance`
 * computes the position from that origin and the time gone by rather than adding up steps. A drag
 * follows the pointer directly instead, and its end leads to a page glide, a spring, a fling or
 * rest. A timed motion counts as moving until `settle` finds it at its end, so `settle` has to be
 * called after the time is up.
 */
#include "platform/toolkit/ScrollAxis.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using base::Seconds;
using namespace std::chrono_literals;

/// A fling takes its speed from this last stretch of the drag.
constexpr Seconds VELOCITY_WINDOW = 100ms;
// Speeds are in stage units a second.
constexpr double SLOWEST_FLING = 60;
constexpr double FASTEST_FLING = 16000;
constexpr double RACING_SPEED = 300;
constexpr double SLOWEST_PAGE_TURN = 500;
/// How much longer a fling lasts for being e times as fast.
constexpr Seconds FLING_TIME_SCALE = 0.4s;

constexpr Seconds PAGE_TIME = 0.35s;
constexpr Seconds NUDGE_TIME = 0.25s;
constexpr Seconds SPRING_TIME = 0.6s;
/// The natural frequency of the critically damped spring at the ends, in radians a second.
constexpr double SPRING_RATE = 16;

double easeOut(double progress) {
    return 1 - std::pow(1 - progress, 3);
}

} // namespace

int ScrollAxis::pageIndex() const {
    return pageSize_ > 0 ? base::roundToInt(clamped(position_) / pageSize_) : 0;
}

double ScrollAxis::clamped(double position) const {
    return position > 0 ? std::min(position, max_) : 0;
}

void ScrollAxis::setRange(double viewSize, double contentSize) {
    constexpr double ROUNDING_ERROR = 0.01;
    // The page has to be found with the old page size and range, before both are replaced: at rest
    // on page 2 of 400, a view that becomes 500 long moves the position from 800 to 1000.
    if (feel_.snapToPages && !isMoving() && viewSize != pageSize_)
        position_ = pageIndex() * viewSize;
    pageSize_ = viewSize;
    max_ = contentSize - viewSize > ROUNDING_ERROR ? contentSize - viewSize : 0;
    if (!isMoving())
        position_ = clamped(position_);
}

void ScrollAxis::shift(double distance) {
    position_ += distance;
    goal_ += distance;
    // The origin of a spring is its stretch past the end, not a position, so it does not move with
    // the content.
    if (state_ != State::Springing)
        origin_ += distance;
}

void ScrollAxis::start(State state, Seconds duration) {
    state_ = state;
    origin_ = position_;
    elapsed_ = {};
    duration_ = duration;
    target_ = nullptr;
}

void ScrollAxis::grab(double pointer, Seconds now) {
    start(State::Dragged, {});
    const double stretch = position_ - clamped(position_);
    // Undoes the elasticity, so that catching stretched content does not make it jump. With a
    // maximum of 1000, an elasticity of 0.33 and a position of 1033, the free position is 1100,
    // and a `drag` at the same pointer gives 1033 again.
    origin_ = clamped(position_) + (feel_.elasticity > 0 ? stretch / feel_.elasticity : 0) + pointer;
    samples_ = {{pointer, now}};
}

void ScrollAxis::drag(double pointer, Seconds now) {
    const double free = origin_ - pointer;
    position_ = clamped(free) + (free - clamped(free)) * feel_.elasticity;

    while (samples_.size() > 1 && now - samples_.front().time > VELOCITY_WINDOW)
        samples_.erase(samples_.begin());
    samples_.push_back({pointer, now});
}

double ScrollAxis::releaseVelocity(Seconds now) const {
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    // Without time gone by there is nothing to divide by, and a finger that rested before letting
    // go has no speed. Otherwise 50 units in 0.05 s give 1000 a second.
    if (now <= first.time || now - last.time > VELOCITY_WINDOW)
        return 0;
    return std::clamp((first.pointer - last.pointer) / (now - first.time).count(), -FASTEST_FLING, FASTEST_FLING);
}

void ScrollAxis::release(Seconds now) {
    if (isDragged())
        comeToRest(releaseVelocity(now));
}

void ScrollAxis::drop() {
    if (isDragged())
        comeToRest(0);
}

void ScrollAxis::comeToRest(double velocity) {
    if (feel_.snapToPages && pageSize_ > 0) {
        // With pages of 400, position 920 is 2.3 pages: a speed of 600 turns to page 3, while -600
        // and a slow 100 both go to page 2.
        const double pages = position_ / pageSize_;
        const double turned = velocity > 0 ? std::ceil(pages) : std::floor(pages);
        glideTo((std::abs(velocity) >= SLOWEST_PAGE_TURN ? turned : std::round(pages)) * pageSize_, PAGE_TIME);
    } else if (position_ != clamped(position_)) {
        springBack(0);
    } else if (std::abs(velocity) > SLOWEST_FLING) {
        fling(velocity);
    } else {
        state_ = State::Resting;
    }
}

void ScrollAxis::fling(double velocity) {
    const Seconds natural = FLING_TIME_SCALE * std::log(std::abs(velocity) / SLOWEST_FLING);
    start(State::Flung, feel_.flingTime > 0s ? feel_.flingTime : natural);
    velocity_ = velocity;
}

double ScrollAxis::flingVelocity() const {
    return elapsed_ < duration_ ? velocity_ * std::pow(1 - elapsed_ / duration_, 2) : 0;
}

bool ScrollAxis::isRacing() const {
    return state_ == State::Flung && std::abs(flingVelocity()) > RACING_SPEED;
}

void ScrollAxis::springBack(double velocity) {
    start(State::Springing, SPRING_TIME);
    origin_ = position_ - clamped(position_);
    // Remembers the end rather than its position, which moves when the content grows.
    target_ = [this, atStart = origin_ + velocity < 0] { return atStart ? 0 : max_; };
    velocity_ = velocity;
}

void ScrollAxis::animateTo(Target target, Seconds duration) {
    start(State::Animated, duration);
    target_ = std::move(target);
}

void ScrollAxis::glideTo(double position, Seconds duration) {
    start(State::Animated, duration);
    goal_ = clamped(position);
}

void ScrollAxis::nudge(double distance) {
    const bool gliding = state_ == State::Animated && !target_;
    // Repeated nudges add up from the goal under way: two of 100 from 0 head for 200. With pages,
    // a nudge during a motion is ignored.
    if (!feel_.snapToPages)
        glideTo((gliding ? goal_ : position_) + distance, NUDGE_TIME);
    else if (!isMoving())
        glideTo((pageIndex() + (distance > 0 ? 1 : -1)) * pageSize_, PAGE_TIME);
}

void ScrollAxis::advance(Seconds elapsed) {
    if (!isMoving() || isDragged())
        return;
    elapsed_ += elapsed;
    const double progress = elapsed_ < duration_ ? elapsed_ / duration_ : 1;

    if (state_ == State::Animated) {
        position_ = std::lerp(origin_, clamped(target_ ? target_() : goal_), easeOut(progress));
    } else if (state_ == State::Springing) {
        const double time = elapsed_.count();
        // The closed solution of a critically damped spring. After the 0.6 s its factor is down to
        // exp(-9.6), so dropping the remainder at the end hardly shows.
        const double stretch = (origin_ + (velocity_ + SPRING_RATE * origin_) * time) * std::exp(-SPRING_RATE * time);
        position_ = target_() + (progress < 1 ? stretch : 0);
    } else {
        // A third of the way at full speed: the ease then sets out exactly as fast as the finger left.
        const double free = origin_ + velocity_ * duration_.count() / 3 * easeOut(progress);
        position_ = clamped(free);
        if (position_ != free)
            springBack(flingVelocity() * feel_.elasticity);
    }
}

bool ScrollAxis::settle() {
    if (!isMoving() || isDragged() || elapsed_ < duration_)
        return false;
    constexpr double CLOSE_ENOUGH = 1e-6;
    // The target is asked again, since a layout may have moved it after the last step. If that
    // moves the position, the motion stays under way, so that the caller can lay out for the new
    // place and ask once more.
    const double end = clamped(target_ ? target_() : position_);
    const bool moved = std::abs(end - position_) > CLOSE_ENOUGH;
    position_ = end;
    if (!moved)
        start(State::Resting, {});
    return moved;
}

} // namespace platform
