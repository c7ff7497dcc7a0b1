/*
 * Keeps track of the one run that may be under way, tears down what it has adopted, and holds the
 * register of resets for class-wide values.
 */
#include "client/Run.h"

#include <utility>

namespace client {
namespace {

Run* currentRun = nullptr;

// A local static, so that it exists for `ClassWide` fields of other files that register before
// `main`, in whatever order.
std::multimap<Until, std::function<void()>>& classWides() {
    static std::multimap<Until, std::function<void()>> resets;
    return resets;
}

} // namespace

Run::Run(platform::Services services, Settings settings)
    : services(std::move(services)), settings(std::move(settings)) {
    if (currentRun)
        throw std::logic_error("The client is running already");
    currentRun = this;
}

Run::~Run() {
    // All are disposed before any is destroyed, since each may still use the others, or even make one more.
    for (std::size_t index = 0; index < slots_.size(); ++index)
        (*slots_[index])->dispose();
    resetClassWides(Until::RunEnds);
    // Goes from the newest to the oldest. Each entry is popped before its object is freed, so one
    // adopted meanwhile is emptied in turn.
    while (!slots_.empty()) {
        base::Ref<base::Object>& slot = *slots_.back();
        slots_.pop_back();
        slot.reset();
    }
    currentRun = nullptr;
}

Run& Run::current() {
    if (!currentRun)
        throw std::logic_error("The client is not running");
    return *currentRun;
}

void resetClassWides(Until limit) {
    for (const auto& [lasts, reset] : classWides())
        if (limit == Until::RunEnds || lasts == limit)
            reset();
}

void registerClassWide(Until limit, std::function<void()> reset) {
    classWides().emplace(limit, std::move(reset));
}

} // namespace client
