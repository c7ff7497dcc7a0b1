/*
 * Runs posted work and due timers on the thread that calls `runDue`. Timers wait in a map sorted
 * by due time, while the posted queue and the waker are shared between threads and sit behind the
 * mutex. A timer that ends early stays in the map until `runDue` or `nextDue` comes across it.
 */
#include "base/Scheduler.h"

#include "base/Trace.h"

#include <stdexcept>
#include <utility>

namespace base {
namespace {

thread_local Scheduler* currentScheduler = nullptr;

} // namespace

class Scheduler::Timer final : public Task {
public:
    Timer(std::int64_t interval, std::function<void()> callback) : interval(interval), callback_(std::move(callback)) {}

    void fire() {
        // A repeating timer stays active so that `runDue` queues it again; a single one ends
        // before its callback and is not.
        if (interval > 0)
            return run(callback_);
        run([this] {
            end();
            callback_();
        });
    }

    /// 0 for a timer that fires once.
    const std::int64_t interval;

private:
    void release() override { std::exchange(callback_, nullptr); }

    std::function<void()> callback_;
};

Scheduler::Scope::Scope(Scheduler& scheduler) : previous_(std::exchange(currentScheduler, &scheduler)) {}

Scheduler::Scope::~Scope() {
    currentScheduler = previous_;
}

Scheduler& Scheduler::current() {
    if (!currentScheduler)
        throw std::logic_error("No scheduler runs on this thread");
    return *currentScheduler;
}

Handle Scheduler::after(Object& owner, Seconds delay, std::function<void()> callback) {
    return start(owner, toMillis(delay), 0, std::move(callback));
}

Handle Scheduler::every(Object& owner, Seconds interval, std::function<void()> callback) {
    // At least 1, because an interval of 0 marks a timer that fires once.
    const std::int64_t millis = std::max<std::int64_t>(1, toMillis(interval));
    return start(owner, millis, millis, std::move(callback));
}

Handle Scheduler::start(Object& owner, std::int64_t delay, std::int64_t interval, std::function<void()> callback) {
    const auto timer = std::make_shared<Timer>(interval, std::move(callback));
    owner.own(timer);
    timers_.emplace(clock_.millis() + delay, timer);
    return Handle(timer);
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
    // The waker runs under the lock, so it must not call `post` or `nextDue`, which would lock it
    // again.
    if (wake_)
        wake_();
}

void Scheduler::setWaker(std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void Scheduler::runDue() {
    std::unique_lock lock(mutex_);
    const auto posted = std::exchange(posted_, {});
    // Unlocked first, so that the work may itself call `post`; what it adds waits for the next
    // call.
    lock.unlock();
    for (const auto& work : posted)
        guarded(work);

    const std::int64_t now = clock_.millis();
    const auto firstLater = timers_.upper_bound(now);
    const std::vector<std::pair<std::int64_t, Ref<Timer>>> due(timers_.begin(), firstLater);
    timers_.erase(timers_.begin(), firstLater);
    for (const auto& [time, timer] : due) {
        timer->fire();
        // With an interval of 100 and a due time of 1000, a run at 1030 sets 1100 and keeps the
        // beat; a run at 1250 sets 1350 and skips the missed ones.
        if (timer->isActive())
            timers_.emplace((time + timer->interval > now ? time : now) + timer->interval, timer);
    }
}

std::optional<std::int64_t> Scheduler::nextDue() {
    if (const std::lock_guard lock(mutex_); !posted_.empty())
        return clock_.millis();
    while (!timers_.empty() && !timers_.begin()->second->isActive())
        timers_.erase(timers_.begin());
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first);
}

} // namespace base
