#pragma once

#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"

#include <gmock/gmock.h>

namespace tests {

/// An application without a window, on a manual clock, with one pixel to the unit.
class StageTest : public testing::Test {
protected:
    StageTest() { stage.setViewSize(1080, 1920); }

    /// Plays whole frames.
    void advance(base::Seconds span) {
        for (auto left = base::toMillis(span); left > 0; left -= 25) {
            clock.advance(std::chrono::milliseconds(25));
            application.step();
        }
    }

    void touch(platform::TouchPhase phase, platform::Point at) {
        stage.validate();
        stage.touch(0, phase, at, static_cast<double>(clock.millis()) / 1000);
    }

    void tap(platform::Point at) {
        touch(platform::TouchPhase::Began, at);
        touch(platform::TouchPhase::Ended, at);
    }

    base::ManualClock clock;
    base::Scheduler scheduler{clock};
    platform::Application application{scheduler};
    platform::Stage& stage = application.stage();
};

} // namespace tests
