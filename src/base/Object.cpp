/*
 * Ends tasks with their owner: `own` notes each one weakly, and disposal or destruction ends those
 * that still exist.
 */
#include "base/Object.h"

#include "base/Scheduler.h"

#include <utility>

namespace base {

Object::~Object() {
    disposed_ = true;
    endTasks();
}

void Object::dispose() {
    if (std::exchange(disposed_, true))
        return;
    const auto alive = keepAlive();
    endTasks();
    onDispose();
}

Handle Object::after(Seconds delay, std::function<void()> callback) {
    return Scheduler::current().after(*this, delay, std::move(callback));
}

Handle Object::every(Seconds interval, std::function<void()> callback) {
    return Scheduler::current().every(*this, interval, std::move(callback));
}

void Object::own(const Ref<Task>& task) {
    task->start(*this);
    // The task must have started first, because `end` does nothing to one without an owner.
    if (disposed_)
        return task->end();
    // Expired entries are swept only when the vector is full, before it would grow.
    if (tasks_.size() == tasks_.capacity())
        std::erase_if(tasks_, [](const Weak<Task>& owned) { return owned.expired(); });
    tasks_.push_back(task);
}

void Object::endTasks() {
    for (const auto& owned : std::exchange(tasks_, {}))
        if (const auto task = owned.lock())
            task->end();
}

} // namespace base
