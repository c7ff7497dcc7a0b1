#pragma once

#include <chrono>
#include <cstdint>

namespace base {

using namespace std::chrono_literals;

/// A span of time; both `200ms` and `0.3s` convert to it.
using Seconds = std::chrono::duration<double>;

/// The one source of time for frames, timers, tweens and the server.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the clock was made. Never goes back.
    virtual std::int64_t millis() const = 0;
    /// Milliseconds since 1970, UTC.
    virtual std::int64_t unixMillis() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t millis() const override;
    std::int64_t unixMillis() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startUnixMillis = 1'800'000'000'000) : start_(startUnixMillis) {}

    std::int64_t millis() const override { return elapsed_; }
    std::int64_t unixMillis() const override { return start_ + elapsed_; }
    void advance(Seconds span);

private:
    std::int64_t start_;
    std::int64_t elapsed_ = 0;
};

/// The nearest whole number of milliseconds; 0 for a span that is negative or no number.
std::int64_t toMillis(Seconds span);

} // namespace base
