/*
 * Supplies milliseconds from a steady clock for measuring spans, from the system clock for Unix
 * time, and from a clock moved by hand.
 */
#include "base/Clock.h"

#include <algorithm>
#include <cmath>

namespace base {

using namespace std::chrono;

std::int64_t SystemClock::millis() const {
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

std::int64_t SystemClock::unixMillis() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ManualClock::advance(Seconds span) {
    elapsed_ += toMillis(span);
}

std::int64_t toMillis(Seconds span) {
    // The cap keeps the rounding within 64 bits even for an infinite span. 0.025 s gives 25; zero
    // and negative spans give 0.
    constexpr double forever = 0x1p52;
    return span.count() > 0 ? std::llround(std::min(span.count() * 1000, forever)) : 0;
}

} // namespace base
