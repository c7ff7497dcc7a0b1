#pragma once

#include "platform/display/Animator.h"
#include "platform/display/Ease.h"
#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

enum class Prop { x, y, width, height, scale, scaleX, scaleY, rotation, alpha };

/// Moves properties of a display object over time. It ends with its owner or its target, whichever goes first.
///
///     tween(*icon_, 0.3s, Ease::OutBack).delay(0.1s).from(Prop::scale, 0).to(Prop::scale, 1).onComplete(...);
class Tween final : public Animation {
public:
    using Callback = std::function<void()>;

    Tween(DisplayObject& target, base::Seconds duration, Ease ease);

    /// The motion starts from the value that the property has when the delay is over.
    Tween& to(Prop prop, double value);
    Tween& moveTo(Point position) { return to(Prop::x, position.x).to(Prop::y, position.y); }
    /// Sets the property now.
    Tween& from(Prop prop, double value);
    /// Moves any other number.
    Tween& value(double from, double to, std::function<void(double)> setter);

    Tween& delay(base::Seconds delay);
    /// Plays `count` times in all, or for ever if it is 0, with a pause between two plays.
    Tween& repeat(int count, base::Seconds pause = {});
    /// Every second play runs backwards.
    Tween& reverse();

    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onRepeat(Callback callback);
    /// Not called for a tween that is stopped.
    Tween& onComplete(Callback callback);

    void advance(double seconds) override;

private:
    struct Track {
        Prop prop;
        double from;
        double to;
        /// Takes the place of `prop`.
        std::function<void(double)> setter;
    };

    void play(DisplayObject& target, double seconds);
    void begin(DisplayObject& target);
    void show(DisplayObject& target, double ratio);
    void release() override;

    base::Weak<DisplayObject> target_;
    double duration_;
    Ease ease_;
    std::vector<Track> tracks_;
    /// Into the current play; negative while waiting for it.
    double time_ = 0;
    double pause_ = 0;
    int playsLeft_ = 1;
    bool started_ = false;
    bool reverses_ = false;
    bool backwards_ = false;
    Callback onStart_, onUpdate_, onRepeat_, onComplete_;
};

/// Starts a tween for an owner that is no display object; those have a member of this name.
Tween& tween(base::Object& owner, DisplayObject& target, base::Seconds duration, Ease ease = Ease::Linear);

} // namespace platform
