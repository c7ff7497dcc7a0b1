/*
 * Turns a recipe into finished samples. mix gives an effect one channel and a tune two, and
 * addTrack adds the notes of each track to them. Room for the echoes is then appended, the
 * reverberation added and the lowest frequencies removed. A tune has its tail folded onto its
 * beginning before its loudness is set, because folding changes the level. An effect is trimmed
 * last, because the threshold for its tail applies to the final level.
 */
#include "sound/Mixer.h"

#include "sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr double REVERB_TAIL = 1.6;
constexpr double FADE_OUT = 0.03;
constexpr float INAUDIBLE = 0.003F;
/// Peaks above the knee are bent towards the ceiling, which leaves room for the encoder's overshoot.
constexpr double KNEE = 0.55;
constexpr double CEILING = 0.8;

void addTrack(Audio& audio, const Track& track) {
    std::map<std::pair<double, std::size_t>, Samples> played;
    for (const Note& note : track.notes) {
        // Notes of equal pitch and length are rendered once per track; strength is left out of the
        // key because it is applied while mixing. An empty entry is one that has not been rendered
        // yet.
        Samples& samples = played[{note.frequency, samplesIn(note.length)}];
        if (samples.empty()) {
            samples = playNote(track.instrument, note.frequency, note.length);
        }
        for (std::size_t channel = 0; channel < audio.size(); ++channel) {
            // A pan of 0.25 gives the first channel 0.75 and the second 1.25 of the gain.
            const double share = 1 + (channel == 0 ? -track.pan : track.pan);
            mixInto(audio[channel], samples, samplesIn(note.start), track.gain * note.strength * share);
        }
    }
}

/// A small hall: damped echoes, smeared by all-pass filters. `spread` makes two channels differ.
Samples reverberation(const Samples& dry, std::size_t spread) {
    Samples wet(dry.size());
    for (const std::size_t delay : {1123, 1259, 1381, 1487, 1601, 1733}) {
        Samples line(delay + spread);
        float damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring: before it is overwritten, the slot holds what was stored one
            // full delay ago.
            float& slot = line[i % line.size()];
            wet[i] += slot / 4;
            // Each round trip loses treble here and a fifth of its strength below, so the echoes
            // die away.
            damped += (slot - damped) * 0.55F;
            // The offset is far below hearing, and keeps a dying echo out of the slow denormal range.
            slot = dry[i] + damped * 0.8F + 1e-15F;
        }
    }
    for (const std::size_t delay : {557, 347, 211}) {
        Samples line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            const float stored = wet[i] + slot / 2;
            // Feeding the stored value back with the opposite sign keeps all frequencies equally
            // strong and shifts them only in time.
            wet[i] = slot - stored / 2;
            slot = stored;
        }
    }
    return wet;
}

void removeRumble(Samples& samples) {
    constexpr double FOLLOWING = 2 * std::numbers::pi * 30 / SAMPLE_RATE;
    double rumble = 0;
    for (float& sample : samples) {
        // Follows what lies below about 30 Hz, which is then subtracted.
        rumble += (sample - rumble) * FOLLOWING;
        sample -= static_cast<float>(rumble);
    }
}

/// Lays what rings on past the end over the beginning, as it will be heard from the second round on.
void closeLoop(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        // With a length of 100, sample 250 lands on 50. A tail longer than the loop therefore
        // wraps round several times.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void setLoudness(Audio& audio, double decibels, std::size_t window) {
    const double gain = std::pow(10, (decibels - loudness(audio, window)) / 20);
    // Silence measures minus infinity decibels, which makes the gain infinite. Needing more than
    // 80 dB of gain counts as silence too.
    if (!std::isfinite(gain) || gain > 1e4) {
        throw std::runtime_error("it is silent");
    }
    for (Samples& channel : audio) {
        for (float& sample : channel) {
            const double size = std::abs(sample * gain);
            // The curve leaves the knee with a slope of 1, so there is no audible corner. A size
            // of 0.8 becomes 0.55 + 0.25 * tanh(1), about 0.74.
            const double bent =
                size < KNEE ? size : KNEE + (CEILING - KNEE) * std::tanh((size - KNEE) / (CEILING - KNEE));
            sample = std::copysign(static_cast<float>(bent), sample);
        }
    }
}

void trimTail(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < INAUDIBLE) {
        samples.pop_back();
    }
    const std::size_t fade = std::min(samples.size(), samplesIn(FADE_OUT));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts from the end, so the last sample becomes exactly 0 and the cut does not click.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

} // namespace

Audio mix(const Recipe& recipe) {
    Audio audio(recipe.isTune() ? 2 : 1);
    for (const Track& track : recipe.tracks) {
        addTrack(audio, track);
    }
    std::size_t spread = 0;
    for (Samples& channel : audio) {
        channel.resize(channel.size() + samplesIn(REVERB_TAIL));
        mixInto(channel, reverberation(channel, spread), 0, recipe.reverb);
        // The second channel gets delays 29 samples longer than the first, which sets the two
        // echoes apart.
        spread += 29;
        // Must come before the loop is closed: the filter starts from zero, and running it over
        // the folded samples would leave a step at the seam.
        removeRumble(channel);
        if (recipe.isTune()) {
            closeLoop(channel, samplesIn(recipe.loopLength));
        }
    }
    if (recipe.isTune()) {
        setLoudness(audio, TUNE_LOUDNESS + recipe.level, audio.front().size());
    } else {
        setLoudness(audio, EFFECT_LOUDNESS + recipe.level, samplesIn(EFFECT_MOMENT));
        trimTail(audio.front());
    }
    return audio;
}

} // namespace bake::sound
