#include "base/Numbers.h"
#include "base/Trace.h"
#include "platform/audio/SilentAudio.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int SPEAKERS = 2;
constexpr int BYTES_PER_SECOND = FREQUENCY * SPEAKERS * sizeof(Sint16);
constexpr int BUFFER_FRAMES = 1024;
constexpr int FULL_SIDE = 255;
constexpr int CHANNELS = 32;
/// The place, after the mixer's channels, of its one stream.
constexpr int STREAM = CHANNELS;
/// The mixer stands still while it decodes a whole sound, so longer ones are decoded as they play.
constexpr base::Seconds LONGEST_SAMPLE{8};

/// `share` of `full`, with the share held between 0 and 1.
int scaled(double share, int full) {
    return base::roundToInt(std::clamp(share, 0.0, 1.0) * full);
}

SDL_RWops* reader(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class Sample final : public Sound {
public:
    Sample(std::string name, Mix_Chunk* chunk)
        : Sound(std::move(name), base::Seconds(double(chunk->alen) / BYTES_PER_SECOND)), chunk(chunk, Mix_FreeChunk) {}

    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

/// A file that is open for streaming.
struct Stream {
    explicit Stream(std::string_view file)
        : bytes(file), source(reader(bytes), SDL_RWclose), music(Mix_LoadMUS_RW(source.get(), 0), Mix_FreeMusic) {}
    base::Seconds length() const { return base::Seconds(music ? Mix_MusicDuration(music.get()) : 0); }

    const std::string bytes;
    /// Ours to close, since the mixer forgets to when it refuses some files.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source;
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

/// Plays centred, and takes the place of the tune that played before.
class Tune final : public Sound {
public:
    Tune(std::string name, std::unique_ptr<Stream> stream)
        : Sound(std::move(name), stream->length()), stream(std::move(stream)) {}

    const std::unique_ptr<Stream> stream;
};

class MixerChannel final : public SoundChannel {
public:
    /// `playings` counts what the mixer's channel has started, which tells when it has passed to another sound.
    MixerChannel(base::Seconds length, SoundTransform transform, int index, unsigned& playings)
        : SoundChannel(length, transform), index_(index), playings_(playings), playing_(++playings) {}

private:
    void setUp() override {
        SoundChannel::setUp();
        applyTransform();
    }

    void applyTransform() override {
        if (playings_ != playing_)
            return;
        const auto [volume, pan] = soundTransform();
        if (index_ == STREAM) {
            Mix_VolumeMusic(scaled(volume, MIX_MAX_VOLUME));
            rest(volume <= 0);
        } else {
            Mix_Volume(index_, scaled(volume, MIX_MAX_VOLUME));
            Mix_SetPanning(index_, scaled(1 - pan, FULL_SIDE), scaled(1 + pan, FULL_SIDE));
        }
    }

    /// Decoding a tune that nobody hears would be most of what a minimised game does.
    void rest(bool silent) {
        silent ? Mix_PauseMusic() : Mix_ResumeMusic();
        // It now lags behind the clock, by which it ends all the same.
        if (silent)
            once(base::Event::COMPLETE, this, &MixerChannel::halt);
    }

    void halt() override {
        if (playings_ == playing_)
            index_ == STREAM ? Mix_HaltMusic() : Mix_HaltChannel(index_);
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
        // The mixer sets its decoders up on first use, without a lock of its own.
        const std::lock_guard lock(decoding_);
        if (auto stream = std::make_unique<Stream>(bytes); stream->length() > LONGEST_SAMPLE)
            return std::make_shared<Tune>(std::move(name), std::move(stream));
        // Ours to close here too: the mixer leaves it open when it refuses some files, though told to close it.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(reader(bytes), SDL_RWclose);
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(source.get(), 0))
            return std::make_shared<Sample>(std::move(name), chunk);
        throw std::runtime_error(fmt::format("no readable sound ({})", Mix_GetError()));
    }

    base::Ref<SoundChannel> play(const Sound& sound, int repeats, SoundTransform transform) override {
        const auto* tune = dynamic_cast<const Tune*>(&sound);
        const int index = tune ? STREAM : Mix_GroupAvailable(-1);
        if (index < 0)
            return nullptr;
        repeats = std::max(repeats, 1);
        // The channel is set up first, so that no sample goes out at the previous sound's volume.
        auto channel = base::make<MixerChannel>(sound.length() * repeats, transform, index, playings_.at(index));
        const int result = tune ? Mix_PlayMusic(tune->stream->music.get(), repeats)
                                : Mix_PlayChannel(index, dynamic_cast<const Sample&>(sound).chunk.get(), repeats - 1);
        if (tune && transform.volume <= 0)
            Mix_PauseMusic();
        return result < 0 ? nullptr : channel;
    }

private:
    std::array<unsigned, CHANNELS + 1> playings_{};
    mutable std::mutex decoding_;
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
