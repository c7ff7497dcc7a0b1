#pragma once

#include "base/Object.h"

#include <map>
#include <mutex>
#include <optional>

namespace base {

/// The timers of one event thread. Whoever runs the loop calls `runDue`.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// Makes a scheduler the current one of this thread for as long as it lives.
    class Scope {
    public:
        explicit Scope(Scheduler& scheduler);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Scheduler* previous_;
    };

    /// The scheduler behind `Object::after` and `Object::every`. Throws when no `Scope` is open.
    static Scheduler& current();

    const Clock& clock() const { return clock_; }

    Handle after(Object& owner, Seconds delay, std::function<void()> callback);
    /// Beats that were missed during a stall are not made up for.
    Handle every(Object& owner, Seconds interval, std::function<void()> callback);

    /// Hands work to the event thread. This is the only member that other threads may call.
    void post(std::function<void()> work);
    /// `wake` is called on the posting thread after each `post`, to rouse a sleeping loop.
    void setWaker(std::function<void()> wake);

    /// Runs the posted work, then the timers that are due, earliest first and equals in the order of their making.
    /// Timers set meanwhile wait for the next call.
    void runDue();
    /// The clock's `millis` at which `runDue` next has something to do; none while nothing waits.
    std::optional<std::int64_t> nextDue();

private:
    class Timer;
    Handle start(Object& owner, std::int64_t delay, std::int64_t interval, std::function<void()> callback);

    const Clock& clock_;
    std::multimap<std::int64_t, Ref<Timer>> timers_;

    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wake_;
};

} // namespace base
