/*
 * Spreads a loop over the calling thread and helper threads, drawing on one count of idle cores
 * that all loops in the process share. Threads take indexes from a common counter, and exceptions
 * wait in a slot for each index until the helpers have ended.
 */
#include "common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore() {
    // fetch_sub returns the count from before, so a claim that finds none left must give its
    // decrement back.
    if (idleCores.fetch_sub(1) > 0) {
        return true;
    }
    ++idleCores;
    return false;
}

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto workOnNext = [&] {
        const std::size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    // Cores fall idle as other loops end, so the caller looks for help before each item.
    std::vector<std::jthread> workers;
    do {
        // The added 1 reserves an item for the caller, so a loop of one item starts no thread.
        while (next + workers.size() + 1 < count && claimCore()) {
            workers.emplace_back([&] {
                while (workOnNext()) {
                }
                ++idleCores;
            });
        }
    } while (workOnNext());

    // While the caller waits, its own core is lent to other loops. Clearing joins the helpers, so
    // `failures` is complete when it is read below.
    ++idleCores;
    workers.clear();
    --idleCores;

    const auto failure = std::ranges::find_if(failures, [](const auto& error) { return error != nullptr; });
    if (failure != failures.end()) {
        std::rethrow_exception(*failure);
    }
}

} // namespace bake
