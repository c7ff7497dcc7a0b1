/*
 * An owner pointer marks a task as active, and a count of runs under way puts off `release` until
 * the last returns.
 */
#include "base/Task.h"

#include "base/Object.h"
#include "base/Trace.h"

#include <atomic>

namespace base {
namespace {

std::atomic<int> activeTasks = 0;

} // namespace

Task::~Task() {
    // Covers a task destroyed while still active.
    if (owner_)
        --activeTasks;
}

void Task::start(Object& owner) {
    owner_ = &owner;
    ++activeTasks;
}

void Task::end() {
    if (!owner_)
        return;
    owner_ = nullptr;
    --activeTasks;
    if (running_ == 0)
        release();
}

int Task::activeCount() {
    return activeTasks;
}

void Task::run(const std::function<void()>& callback) {
    if (!owner_ || !callback)
        return;
    const auto ownerAlive = owner_->keepAlive();
    // A count, not a flag, because a callback may set off the same task again.
    ++running_;
    guarded(callback);
    if (--running_ == 0 && !owner_)
        release();
}

bool Handle::isActive() const {
    const auto task = task_.lock();
    return task && task->isActive();
}

void Handle::cancel() {
    if (const auto task = task_.lock())
        task->end();
}

} // namespace base
