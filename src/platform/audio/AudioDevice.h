#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace platform {

/// Decodes and plays sounds. It must outlive its sounds and channels.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Goes by the content, whatever the format. Throws when it is no sound. Any thread may call it.
    virtual base::Ref<Sound> decode(std::string name, std::string_view bytes) const = 0;
    /// Plays the sound `repeats` times in a row, at least once. Null when no channel is free.
    virtual base::Ref<SoundChannel> play(const Sound& sound, int repeats, SoundTransform transform) = 0;
};

/// The machine's speaker, or silence when it has none.
std::unique_ptr<AudioDevice> openAudioDevice();

} // namespace platform
