/*
 * Runs the timers of the current scheduler, either those due now or those met while a manual clock
 * moves forward.
 */
#include "support/Time.h"

#include "base/Scheduler.h"

namespace tests {

void settle() {
    base::Scheduler& scheduler = base::Scheduler::current();
    // The next due time is read again after each run, because a timer may add another that is due
    // at once.
    for (auto due = scheduler.nextDue(); due && *due <= scheduler.clock().millis(); due = scheduler.nextDue())
        scheduler.runDue();
}

void advance(base::ManualClock& clock, base::Seconds span) {
    const std::int64_t end = clock.millis() + base::toMillis(span);
    for (settle(); clock.millis() < end; settle()) {
        // With timers at 30 and 70, going from 0 to 100 stops at 30, 70 and 100, and the loop
        // settles at each.
        const std::int64_t next = std::min(end, base::Scheduler::current().nextDue().value_or(end));
        clock.advance(std::chrono::milliseconds(next - clock.millis()));
    }
}

} // namespace tests
