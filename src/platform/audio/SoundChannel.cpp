#include "platform/audio/SoundChannel.h"

namespace platform {

// The end is timed by the clock rather than by the device, so that it is the same with and without a speaker.
void SoundChannel::setUp() {
    end_ = after(length_, [this] { dispatch(base::Event::COMPLETE); });
}

void SoundChannel::setVolume(double volume) {
    transform_.volume = volume;
    applyTransform();
}

void SoundChannel::stop() {
    end_.cancel();
    halt();
}

} // namespace platform
