#pragma once

#include <cmath>
#include <cstdint>

/// The arithmetic of the rules: ints wrap at 32 bits, halves round up, and no real is cast blindly.
namespace base {

/// The low 32 bits as a signed int.
constexpr int wrap(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

constexpr int wrapAdd(int a, int b) {
    return wrap(std::int64_t{a} + b);
}

constexpr int wrapSub(int a, int b) {
    return wrap(std::int64_t{a} - b);
}

constexpr int wrapMul(int a, int b) {
    return wrap(std::int64_t{a} * b);
}

/// The sum, stopped at the smallest or the largest int where it would wrap.
constexpr int addWithinLimits(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

/// Drops the fraction and wraps at 32 bits. Not-a-number and the infinities give 0.
inline int toInt(double value) {
    if (std::abs(value) < 0x1p62)
        return wrap(static_cast<std::int64_t>(value));
    return std::isfinite(value) ? wrap(static_cast<std::int64_t>(std::fmod(value, 0x1p32))) : 0;
}

/// Rounds halves towards positive infinity: 2.5 gives 3, -2.5 gives -2.
inline int roundToInt(double value) {
    return toInt(std::floor(value + 0.5));
}

inline int floorToInt(double value) {
    return toInt(std::floor(value));
}

inline int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

} // namespace base
