#pragma once

#include "base/Clock.h"

namespace tests {

/// Runs the current scheduler until nothing more is due at this moment.
void settle();

/// Moves the clock of the current scheduler forward, stopping at every timer on the way.
void advance(base::ManualClock& clock, base::Seconds span);

} // namespace tests
