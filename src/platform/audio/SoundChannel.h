#pragma once

#include "base/EventDispatcher.h"

namespace platform {

struct SoundTransform {
    /// From 0 to 1.
    double volume = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
};

/// One playing of a sound. It dispatches "complete" when it has played to its end, and plays on when it is dropped.
class SoundChannel : public base::EventDispatcher {
public:
    SoundChannel(base::Seconds length, SoundTransform transform) : length_(length), transform_(transform) {}

    const SoundTransform& soundTransform() const { return transform_; }
    void setVolume(double volume);
    /// Ends the playing without "complete".
    void stop();

protected:
    void setUp() override;
    /// What a device does to make `soundTransform` and `stop` heard.
    virtual void applyTransform() {}
    virtual void halt() {}

private:
    base::Seconds length_;
    SoundTransform transform_;
    base::Handle end_;
};

} // namespace platform
