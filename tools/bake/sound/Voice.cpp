/*
 * Renders a note by adding together the layers of an instrument, each built sample by sample.
 * playNote seeds a generator per layer and passes it to playLayer for every repeat, so the order
 * of draws is part of the sound. Within playLayer an oscillator feeds the optional low-pass and
 * band-pass filters, and the envelope then scales the result. Phases count in turns, not radians,
 * and a step is the share of a turn covered by one sample.
 */
#include "sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
/// A struck layer falls by this many time constants (about 43 dB) over its decay.
constexpr double DECAY_STEEPNESS = 5;

/// From -1 to 1. The standard distributions are avoided because their results differ between libraries.
double draw(std::mt19937& random) {
    return static_cast<double>(random()) / std::mt19937::max() * 2 - 1;
}

// Moves by equal ratios, so a pitch glide sounds even: 800 to 200 passes 400 at progress 0.5.
// Equal ends skip the division, which lets a glide of 0 to 0 yield 0 instead of NaN.
double valueAt(Glide glide, double progress) {
    return glide.from == glide.to ? glide.from : glide.from * std::pow(glide.to / glide.from, progress);
}

/// A state-variable filter, which stays stable while its corner moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    Output pass(double input, double corner, double q) {
        // The cap at 0.45 of the sample rate keeps the tangent finite, as it grows without bound
        // towards 0.5.
        const double slope = std::tan(std::numbers::pi * std::min(corner / SAMPLE_RATE, 0.45));
        const double band = (band_ + slope * (input - low_)) / (1 + slope * (slope + 1 / q));
        const double low = low_ + slope * band;
        // Both fields are integrator states carried to the next sample, so a Filter serves one
        // continuous signal.
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return {low, band};
    }

private:
    double band_ = 0;
    double low_ = 0;
};

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
double saw(double phase, double step) {
    phase -= std::floor(phase);
    // Nearness is 1 at the jump and 0 one step away from it. At phase 0 the value is -1 + 1 = 0,
    // midway through the jump.
    const double nearness = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return 2 * phase - 1 + (phase < 0.5 ? 1 : -1) * nearness * nearness;
}

/// A plucked string: the higher a partial, the sooner it dies.
double pluck(double phase, double step, double time) {
    constexpr int PARTIALS = 9;
    const double damping = std::exp(-7 * time);
    double sum = 0;
    double strength = 0.6;
    // Stops before a partial reaches 0.4 of the sample rate: a step of 0.1 leaves three. Partial 1
    // is not damped here and fades through the envelope alone.
    for (int partial = 1; partial <= PARTIALS && partial * step < 0.4; ++partial, strength *= damping) {
        sum += std::sin(TURN * phase * partial) * strength / partial;
    }
    return sum;
}

double oscillate(Wave wave, double phase, double step, double time, std::mt19937& random) {
    switch (wave) {
    case Wave::Sine: return std::sin(TURN * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.25 - std::round(phase - 0.25)) - 1;
    case Wave::Saw: return saw(phase, step);
    // Two saws half a turn apart cancel their slopes: -1 in the first half of the turn, 1 in the
    // second.
    case Wave::Square: return saw(phase, step) - saw(phase + 0.5, step);
    case Wave::Pluck: return pluck(phase, step, time);
    case Wave::Noise: break;
    }
    return draw(random);
}

// A layer with a decay ignores the note length; any other is held for that length and then
// released.
double durationOf(const Layer& layer, double noteLength) {
    return layer.decay > 0 ? layer.attack + layer.decay : noteLength + layer.release;
}

double envelope(const Layer& layer, double time, double noteLength) {
    const double rise = std::min(1.0, time / layer.attack);
    const double fall = layer.decay > 0 ? (time - layer.attack) / layer.decay : (time - noteLength) / layer.release;
    const double floor = std::exp(-DECAY_STEEPNESS);
    // The rise is a smooth S-curve. Subtracting the floor brings the level to exactly 0 when fall
    // reaches 1, so the end does not click. While a note is held, fall is negative and clamped to
    // 0, which keeps the level full.
    return rise * rise * (3 - 2 * rise) * (std::exp(-DECAY_STEEPNESS * std::max(0.0, fall)) - floor) / (1 - floor);
}

Samples playLayer(const Layer& layer, double frequency, double length, double detune, std::mt19937& random) {
    const double duration = durationOf(layer, length);
    Samples samples(samplesIn(duration));
    Filter lowPass;
    Filter bandPass;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = std::min(1.0, time / (layer.glide > 0 ? layer.glide : duration));
        const double level = envelope(layer, time, length);
        const double wobble = 1 + layer.vibratoDepth * std::sin(TURN * layer.vibrato * time);
        const double step = frequency * detune * valueAt(layer.pitch, progress) * wobble / SAMPLE_RATE;
        // The modulator follows the carrier's phase, so fm is a ratio to the pitch and survives
        // glides. Scaling by level lets the modulation fade with the note.
        const double modulation = layer.fmDepth * level * std::sin(TURN * layer.fm * phase) / TURN;
        double value = oscillate(layer.wave, phase + modulation, step, time, random);
        if (layer.low.from > 0) {
            value = lowPass.pass(value, valueAt(layer.low, progress), layer.q).low;
        }
        if (layer.band.from > 0) {
            value = bandPass.pass(value, detune * valueAt(layer.band, progress), layer.q).band;
        }
        // Tremolo swings the gain between 0.2 and 1; a rate of 0 leaves it at 1.
        samples[i] = static_cast<float>(value * level * (0.6 + 0.4 * std::cos(TURN * layer.tremolo * time)));
        // Summing steps, rather than multiplying time by frequency, keeps the wave continuous
        // while the pitch moves.
        phase += step;
    }
    return samples;
}

} // namespace

Samples playNote(const Instrument& instrument, double frequency, double length) {
    Samples samples;
    for (const Layer& layer : instrument) {
        // The seed depends on the layer's timing alone, so its random sequence is the same at
        // every pitch.
        std::mt19937 random(static_cast<unsigned>(samplesIn(layer.at + layer.decay)));
        for (int i = 0; i < layer.repeat; ++i) {
            const double lateness = i == 0 ? 0 : layer.jitter * draw(random) / 2;
            const double detune = std::exp2(layer.jitter * draw(random) / 2);
            // Later repeats get weaker: a jitter of 0.2 over 4 repeats gives 1, 0.95, 0.9 and
            // 0.85.
            const double strength = 1 - layer.jitter * i / layer.repeat;
            // Lateness can be negative, hence the clamp to the start of the note.
            mixInto(samples, playLayer(layer, frequency, length, detune, random),
                    samplesIn(std::max(0.0, layer.at + (i + lateness) * layer.every)), layer.gain * strength);
        }
    }
    return samples;
}

} // namespace bake::sound
