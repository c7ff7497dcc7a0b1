#pragma once

#include <cstdint>

namespace base {

/// A small generator that gives the same draws on every machine for the same seed. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// The generator behind every draw of the game. It starts from the system's entropy; tests seed it.
    static Random& shared();

    void seed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t next();

    /// From 0 up to, but not including, 1.
    double real();
    double real(double low, double high) { return low + real() * (high - low); }
    /// From 0 to `bound` - 1; 0 when there is no such number.
    int below(int bound);
    /// From `low` to `high`, both included; `low` when `high` is smaller.
    int between(int low, int high);
    bool chance(double probability) { return real() < probability; }

private:
    std::uint64_t state_;
};

} // namespace base
