/*
 * Basic sums over samples: turning seconds into a count, adding one sound to another and measuring
 * loudness. Both the mixing of notes and the final levelling rest on them.
 */
#include "sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

void mixInto(Samples& target, const Samples& source, std::size_t offset, double gain) {
    // Grows but never shrinks, so a short source near the start leaves a longer target's end
    // alone.
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += source[i] * static_cast<float>(gain);
    }
}

double loudness(const Audio& audio, std::size_t window) {
    constexpr double BASS_FOLLOWING = 2 * std::numbers::pi * 150 / SAMPLE_RATE;
    std::vector<double> energies(audio.front().size());
    for (const Samples& channel : audio) {
        double bass = 0;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            // The follower keeps roughly what lies below 150 Hz, and the energy is taken from the
            // remainder.
            bass += (channel[i] - bass) * BASS_FOLLOWING;
            energies[i] += (channel[i] - bass) * (channel[i] - bass);
        }
    }
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < energies.size(); ++i) {
        // A running sum: the sample that leaves the window is subtracted as a new one enters.
        energy += energies[i] - (i >= window ? energies[i - window] : 0);
        highest = std::max(highest, energy);
    }
    return 10 * std::log10(highest / static_cast<double>(window * audio.size()));
}

} // namespace bake::sound
