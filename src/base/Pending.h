#pragma once

#include "base/Object.h"

#include <utility>

namespace base {

/// A callback that waits for one result on behalf of an owner. It is never called once the owner has gone.
template <class... Args>
class Pending : public Task {
public:
    using Callback = std::function<void(Args...)>;

    explicit Pending(Callback callback) : callback_(std::move(callback)) {}

    /// Whoever will have the result keeps the answer in memory.
    static Ref<Pending> start(Object& owner, Callback callback) {
        auto pending = std::make_shared<Pending>(std::move(callback));
        owner.own(pending);
        return pending;
    }

    /// Calls back, unless the task has ended, and ends it.
    void resolve(Args... args) {
        run([&] {
            end();
            callback_(std::forward<Args>(args)...);
        });
    }

protected:
    void release() override { std::exchange(callback_, nullptr); }

private:
    Callback callback_;
};

} // namespace base
