#pragma once

#include "base/EventDispatcher.h"

namespace client {

/// The game's clock: the server's time at login, carried on by the device's own. Dispatches "update" with the elapsed
/// milliseconds at every battle step, and "change" with `now` once a second; both data are `int`s.
class TimeManager final : public base::EventDispatcher {
public:
    /// `now` is in seconds since 1970.
    explicit TimeManager(int now);

    /// The clock made last, which is kept until it is disposed; null before the first login.
    static TimeManager* instance();

    int now() const { return now_; }
    void setNow(int now) { now_ = now; }
    double millis() const { return millis_; }
    void setMillis(double millis) { millis_ = millis; }

    /// Brings the clock up to the present and answers the milliseconds since the last sample, which no "update" will
    /// carry. `now` moves by at most one second a sample.
    int forceUpdate();

private:
    void setUp() override;
    void onDispose() override;

    int now_;
    double millis_;
    std::int64_t lastSample_;
};

} // namespace client
