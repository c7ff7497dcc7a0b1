#pragma once

#include <string>
#include <vector>

namespace bake::sound {

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise };

/// A value that glides from one end to the other, by equal musical intervals, while a layer sounds.
struct Glide {
    double from = 0;
    double to = 0;
};

/// One oscillator with its filters and its envelope. Times are seconds.
struct Layer {
    Wave wave = Wave::Sine;
    /// A factor of the note's frequency. Drums and effects are played at 1 Hz, so there it is in hertz.
    Glide pitch{1, 1};
    double glide = 0; ///< How long the glides take; 0 for as long as the layer sounds.
    double at = 0;
    double attack = 0.003;
    /// A struck layer rings for this long whatever the note's length; 0 holds it to the note's end.
    double decay = 0;
    double release = 0.08;
    double gain = 1;
    Glide low;  ///< Low-pass corner in hertz; 0 for none.
    Glide band; ///< Band-pass centre in hertz; 0 for none.
    double q = 0.8;
    double fm = 0; ///< Frequency of the modulator, as a factor of the pitch.
    double fmDepth = 1;
    double vibrato = 0; ///< Hertz.
    double vibratoDepth = 0.005;
    double tremolo = 0; ///< Hertz.
    int repeat = 1;
    double every = 0.1;
    double jitter = 0; ///< How far the repeats stray in time, pitch and strength, from 0 to 1.
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;
    double length = 0;
    double frequency = 1;
    double strength = 1;
};

/// The notes of one instrument and their place in the mix.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    double pan = 0;
};

/// Everything that makes one sound file.
struct Recipe {
    std::vector<std::string> names;
    std::vector<Track> tracks;
    double loopLength = 0; ///< Seconds; 0 for an effect, which lasts until it has died away.
    double level = 0;      ///< Decibels above the common level of effects, or of tunes.
    double reverb = 0.1;

    bool isTune() const { return loopLength > 0; }
};

} // namespace bake::sound
