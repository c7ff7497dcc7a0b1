#pragma once

#include "base/Clock.h"

#include <functional>
#include <vector>

namespace platform {

/// How a scroller answers a finger.
struct ScrollFeel {
    /// The share of a drag beyond an end that the content follows.
    double elasticity = 0.33;
    /// How long every fling lasts; zero lets a faster one last longer.
    base::Seconds flingTime{};
    /// Comes to rest only on multiples of the scroller's own size.
    bool snapToPages = false;
};

/// The motion of a scroller along one axis: drag, fling, spring back and animation. Time comes in as an argument.
class ScrollAxis {
public:
    /// Where an animation ends. It is asked at every step, since rows are measured only as they come into view.
    using Target = std::function<double()>;

    explicit ScrollAxis(const ScrollFeel& feel) : feel_(feel) {}

    /// From 0 to `max`, and beyond them while an elastic end is stretched.
    double position() const { return position_; }
    double max() const { return max_; }
    int pageIndex() const;
    bool isMoving() const { return state_ != State::Resting; }
    bool isDragged() const { return state_ == State::Dragged; }
    /// Whether a fling is still too fast for the player to aim at anything.
    bool isRacing() const;

    void setRange(double viewSize, double contentSize);
    /// Moves the position and the motion under way along with content that has moved, so that nothing jumps.
    void shift(double distance);

    /// `pointer` is where the finger is, along the direction in which the content lies.
    void grab(double pointer, base::Seconds now);
    void drag(double pointer, base::Seconds now);
    void release(base::Seconds now);
    /// Ends a drag without a fling.
    void drop();

    /// Lasts for `duration` even when there is no way to go.
    void animateTo(Target target, base::Seconds duration);
    /// Glides on from where the last such glide was heading, by a distance or to a neighbouring page.
    void nudge(double distance);
    void advance(base::Seconds elapsed);
    /// Ends an animation whose time is up once the layout has stopped moving its target. Returns whether it moved.
    bool settle();

private:
    enum class State { Resting, Dragged, Flung, Springing, Animated };

    struct Sample {
        double pointer;
        base::Seconds time;
    };

    double clamped(double position) const;
    double releaseVelocity(base::Seconds now) const;
    void comeToRest(double velocity);
    double flingVelocity() const;
    void start(State state, base::Seconds duration);
    void fling(double velocity);
    void springBack(double velocity);
    void glideTo(double position, base::Seconds duration);

    const ScrollFeel& feel_;
    State state_ = State::Resting;
    double position_ = 0;
    double max_ = 0;
    double pageSize_ = 0;

    /// The position at the start of the motion; of a drag, the position at pointer 0 without the elastic ends.
    double origin_ = 0;
    double velocity_ = 0;
    base::Seconds elapsed_{};
    base::Seconds duration_{};
    Target target_;
    /// The fixed end of a glide, which `shift` moves.
    double goal_ = 0;
    std::vector<Sample> samples_;
};

} // namespace platform
