#pragma once

#include "server/web/WakeUpPipe.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <vector>

namespace server {

/// What other threads hand to a thread that waits in poll, with the pipe that wakes it for each.
template <class T>
class Handover {
public:
    void put(T item) {
        {
            const std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        pipe_.wake();
    }

    /// The waiting thread then ends with what it holds.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        pipe_.wake();
    }

    /// Moves what was handed over to the end of `into`; false once stopped.
    bool takeInto(std::vector<T>& into) {
        const std::lock_guard lock(mutex_);
        std::ranges::move(items_, std::back_inserter(into));
        items_.clear();
        return !stopping_;
    }

    const WakeUpPipe& pipe() const { return pipe_; }

private:
    WakeUpPipe pipe_;
    std::mutex mutex_;
    std::vector<T> items_;
    bool stopping_ = false;
};

} // namespace server
