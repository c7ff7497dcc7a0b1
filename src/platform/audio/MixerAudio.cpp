#include "base/Numbers.h"
#include "base/Trace.h"
#include "platform/audio/SilentAudio.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int SPEAKERS = 2;
constexpr int BYTES_PER_SECOND = FREQUENCY * SPEAKERS * sizeof(Sint16);
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNELS = 32;
constexpr int FULL_SIDE = 255;

/// `share` of `full`, with the share held between 0 and 1.
int scaled(double share, int full) {
    return base::roundToInt(std::clamp(share, 0.0, 1.0) * full);
}

class MixerSound final : public Sound {
public:
    MixerSound(std::string name, Mix_Chunk* chunk)
        : Sound(std::move(name), base::Seconds(double(chunk->alen) / BYTES_PER_SECOND)), chunk(chunk, Mix_FreeChunk) {}

    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

class MixerChannel final : public SoundChannel {
public:
    /// `playings` counts what the mixer's channel has started, which tells when it has passed to another sound.
    MixerChannel(base::Seconds length, SoundTransform transform, int index, unsigned& playings)
        : SoundChannel(length, transform), index_(index), playings_(playings), playing_(++playings) {
        applyTransform();
    }

private:
    void applyTransform() override {
        if (playings_ != playing_)
            return;
        const auto [volume, pan] = soundTransform();
        Mix_Volume(index_, scaled(volume, MIX_MAX_VOLUME));
        Mix_SetPanning(index_, scaled(1 - pan, FULL_SIDE), scaled(1 + pan, FULL_SIDE));
    }

    void halt() override {
        if (playings_ == playing_)
            Mix_HaltChannel(index_);
    }

    int index_;
    const unsigned& playings_;
    unsigned playing_;
};

class MixerAudio final : public AudioDevice {
public:
    MixerAudio() {
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        Mix_AllocateChannels(CHANNELS);
    }

    ~MixerAudio() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    base::Ref<Sound> decode(std::string name, std::string_view bytes) const override {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk)
            throw std::runtime_error(fmt::format("no readable sound ({})", Mix_GetError()));
        return std::make_shared<MixerSound>(std::move(name), chunk);
    }

    base::Ref<SoundChannel> play(const Sound& sound, int repeats, SoundTransform transform) override {
        const int index = Mix_GroupAvailable(-1);
        if (index < 0)
            return nullptr;
        repeats = std::max(repeats, 1);
        // The channel is set up first, so that no sample goes out at the previous sound's volume.
        auto channel = base::make<MixerChannel>(sound.length() * repeats, transform, index, playings_.at(index));
        const auto& decoded = dynamic_cast<const MixerSound&>(sound);
        return Mix_PlayChannel(index, decoded.chunk.get(), repeats - 1) < 0 ? nullptr : channel;
    }

private:
    std::array<unsigned, CHANNELS> playings_{};
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) == 0)
        return std::make_unique<MixerAudio>();
    base::trace("Playing without sound: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
}

} // namespace platform
