#pragma once

#include <functional>
#include <memory>

namespace base {

class Object;

/// Something that calls back later: a listener, a timer or a tween. It ends, at the latest, with its owner.
class Task {
public:
    Task() = default;
    virtual ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool isActive() const { return owner_ != nullptr; }
    /// Null once the task has ended.
    Object* owner() const { return owner_; }
    /// No callback starts after this. A task may end itself from inside its callback.
    void end();

    /// How many tasks are active in the process; lets a test prove that a screen leaves none behind.
    static int activeCount();

protected:
    /// Runs a callback of an active task with the owner kept alive, and reports what it throws as uncaught.
    void run(const std::function<void()>& callback);
    /// Drops the callbacks and whatever they captured. Never called while one of them runs.
    virtual void release() = 0;

private:
    friend class Object;
    void start(Object& owner);

    Object* owner_ = nullptr;
    int running_ = 0;
};

/// Lets whoever started a task end it early. Dropping the handle leaves the task running.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Task>& task) : task_(task) {}

    bool isActive() const;
    void cancel();

private:
    std::weak_ptr<Task> task_;
};

} // namespace base
