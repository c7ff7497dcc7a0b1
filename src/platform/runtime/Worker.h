#pragma once

#include "base/Pending.h"
#include "base/Scheduler.h"

namespace platform {

/// Takes slow work, such as reading and decoding files, off the event thread.
class Worker {
public:
    /// Results come back through `scheduler`, which must outlive the worker.
    explicit Worker(base::Scheduler& scheduler) : scheduler_(scheduler) {}
    virtual ~Worker() = default;

    /// Runs `job`, which must not throw and must touch nothing of the event thread, and hands its result to `onDone`
    /// on the event thread, never before `run` returns, unless `owner` goes first.
    template <class Job, class Done>
    base::Handle run(base::Object& owner, Job job, Done onDone) {
        using Result = std::invoke_result_t<Job&>;
        auto pending = base::Pending<Result>::start(owner, std::move(onDone));
        const base::Handle handle(pending);
        execute([&scheduler = scheduler_, job = std::move(job), pending = std::move(pending)]() mutable {
            scheduler.post(
                [result = job(), pending = std::move(pending)]() mutable { pending->resolve(std::move(result)); });
        });
        return handle;
    }

protected:
    virtual void execute(std::function<void()> job) = 0;

private:
    base::Scheduler& scheduler_;
};

/// Does each job on the spot, so that its result arrives with the scheduler's next turn, the same way in every run.
class InlineWorker final : public Worker {
public:
    using Worker::Worker;

private:
    void execute(std::function<void()> job) override { job(); }
};

} // namespace platform
