#pragma once

#include "base/Object.h"

namespace platform {

/// A task that moves on once a frame.
class Animation : public base::Task {
public:
    virtual void advance(double seconds) = 0;
};

/// Advances the animations of a stage, in the order of their starting.
class Animator {
public:
    /// An animation started during a frame first moves in the next.
    base::Handle start(base::Object& owner, const base::Ref<Animation>& animation);
    /// Calls back once a frame with the seconds since the previous one.
    base::Handle everyFrame(base::Object& owner, std::function<void(double seconds)> callback);
    void advance(double seconds);

private:
    std::vector<base::Ref<Animation>> animations_;
};

} // namespace platform
