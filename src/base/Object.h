#pragma once

#include "base/Clock.h"
#include "base/Task.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace base {

template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;

/// Anything that owns listeners, timers or tweens: they end when it is disposed or destroyed.
///
/// An object made by `make` is reference counted and stays alive while one of its callbacks runs. It may also be a
/// plain member or local, which then must not be destroyed from inside its own callback.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Ends all that the object owns. A second call does nothing, and a disposed object can start nothing new.
    void dispose();
    bool isDisposed() const { return disposed_; }

    /// Timers on the current scheduler, owned by this object.
    Handle after(Seconds delay, std::function<void()> callback);
    Handle every(Seconds interval, std::function<void()> callback);

    /// Starts `task` with this object as its owner. Whoever runs the task keeps it in memory.
    void own(const Ref<Task>& task);

    /// Holds a counted object in memory for as long as the result lives; null for any other.
    Ref<Object> keepAlive() { return weak_from_this().lock(); }

protected:
    /// The second phase of `make`, in which virtual calls reach the most derived class.
    virtual void setUp() {}
    /// Runs once, from `dispose`, after the object's tasks have ended. An override calls its base class's last.
    virtual void onDispose() {}

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    void endTasks();

    std::vector<Weak<Task>> tasks_;
    bool disposed_ = false;
};

/// Constructs a counted object and then runs its `setUp`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    // Going through one `Ref<Object>` control block for all classes keeps each use cheap to compile.
    T* object = new T(std::forward<Args>(args)...);
    const Ref<Object> counted(static_cast<Object*>(object));
    counted->setUp();
    return Ref<T>(counted, object);
}

/// A counted reference to an object that `make` made.
template <class T>
Ref<T> ref(T& object) {
    return Ref<T>(object.shared_from_this(), &object);
}

} // namespace base
