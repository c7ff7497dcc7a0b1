#pragma once

#include "platform/audio/AudioDevice.h"

namespace platform {

/// Plays in silence. It spends no time on decoding: every sound counts as one second long.
class SilentAudio final : public AudioDevice {
public:
    base::Ref<Sound> decode(std::string name, std::string_view) const override {
        if (onDecode)
            onDecode(name);
        return std::make_shared<Sound>(std::move(name), base::Seconds(1));
    }

    base::Ref<SoundChannel> play(const Sound& sound, int repeats, SoundTransform transform) override {
        if (onPlay)
            onPlay(sound);
        return base::make<SoundChannel>(sound.length() * std::max(repeats, 1), transform);
    }

    /// Hears of each sound that starts.
    std::function<void(const Sound&)> onPlay;
    std::function<void(const std::string& name)> onDecode;
};

} // namespace platform
