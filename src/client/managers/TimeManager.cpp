/*
 * Adds the device clock's differences to a starting time at every battle step, and moves the whole
 * second once the milliseconds have run far enough past it.
 */
#include "client/managers/TimeManager.h"

#include "base/Numbers.h"
#include "base/Scheduler.h"
#include "client/Run.h"
#include "core/battle/BattleField.h"

#include <utility>

namespace client {
namespace {

/// A little under a second, so that the tick nearest to a full second announces it.
constexpr double SECOND_ENDS_AFTER_MILLIS = 991;

ClassWide<base::Ref<TimeManager>> latest;

std::int64_t deviceMillis() {
    return base::Scheduler::current().clock().millis();
}

} // namespace

TimeManager::TimeManager(int now) : now_(now), millis_(now * 1000.0), lastSample_(deviceMillis()) {}

TimeManager* TimeManager::instance() {
    return latest->get();
}

void TimeManager::setUp() {
    *latest = base::ref(*this);
    every(std::chrono::milliseconds(core::BattleField::DELTA_TIME),
          [this] { dispatch(base::Event::UPDATE, forceUpdate()); });
}

void TimeManager::onDispose() {
    // A newer clock may hold the slot already, and disposing an older one must not clear it.
    if (instance() == this)
        latest->reset();
    EventDispatcher::onDispose();
}

int TimeManager::forceUpdate() {
    const std::int64_t sample = deviceMillis();
    // `exchange` stores the new sample and yields the old one, so no interval is counted twice.
    const int elapsed = base::wrap(sample - std::exchange(lastSample_, sample));
    millis_ += elapsed;
    // With `now_` at 100, 100991 is not enough; at 100992 it becomes 101.
    if (millis_ > now_ * 1000.0 + SECOND_ENDS_AFTER_MILLIS) {
        now_ = base::wrapAdd(now_, 1);
        dispatch(base::Event::CHANGE, now_);
    }
    return elapsed;
}

} // namespace client
