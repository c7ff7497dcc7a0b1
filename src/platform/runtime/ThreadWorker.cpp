#include "platform/runtime/ThreadWorker.h"

#include <algorithm>

#include <SDL_thread.h>

namespace platform {

ThreadWorker::ThreadWorker(base::Scheduler& scheduler) : Worker(scheduler) {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    while (threads_.size() < count)
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

void ThreadWorker::execute(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void ThreadWorker::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    // The decoders keep an error text for each thread, and free it only on threads of SDL's own making.
    SDL_TLSCleanup();
}

} // namespace platform
