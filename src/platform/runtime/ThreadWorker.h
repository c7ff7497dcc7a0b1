#pragma once

#include "platform/runtime/Worker.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace platform {

/// Does jobs side by side on a few threads. Destroying it waits for the running jobs and drops the others.
class ThreadWorker final : public Worker {
public:
    explicit ThreadWorker(base::Scheduler& scheduler);

private:
    void execute(std::function<void()> job) override;
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

} // namespace platform
