#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

/// The rate that the game opens its audio device at, so that nothing is resampled when a sound loads.
inline constexpr int SAMPLE_RATE = 44100;

/// The samples of one channel; full scale is -1 to 1.
using Samples = std::vector<float>;
/// One or two channels of equal length.
using Audio = std::vector<Samples>;

std::size_t samplesIn(double seconds);

/// Adds `source`, starting at `offset`; `target` grows to hold it.
void mixInto(Samples& target, const Samples& source, std::size_t offset, double gain);

/// Roughly how loud the loudest stretch of `window` samples is heard, in decibels of full scale.
/// Deep bass counts for little, as it does for the ear and for a small speaker.
double loudness(const Audio& audio, std::size_t window);

} // namespace bake::sound
