/*
 * Derives each draw from one 64-bit state, so equal seeds and equal calls give equal results.
 */
#include "base/Random.h"

#include "base/Numbers.h"

#include <random>

namespace base {

Random& Random::shared() {
    static Random generator([] {
        std::random_device entropy;
        return std::uint64_t{entropy()} << 32 | entropy();
    }());
    return generator;
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double Random::real() {
    // The top 53 bits fit a double exactly, so the largest result stays below 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::below(int bound) {
    return bound > 0 ? between(0, bound - 1) : 0;
}

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    // Counted in 64 bits, since the full int range has 2^32 choices. From -2 to 3 there are 6: a
    // draw of 10 leaves 4 and gives 2.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return wrap(low + static_cast<std::int64_t>(next() % choices));
}

} // namespace base
