#pragma once

#include "platform/StageTest.h"

namespace tests {

class ScrollTest : public StageTest {
protected:
    /// Presses and moves in even steps, one a frame, and leaves the finger down.
    void dragBy(platform::Point from, platform::Point way, int frames = 10) {
        touch(platform::TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame) {
            advance(std::chrono::milliseconds(25));
            finger_ = {from.x + way.x * frame / frames, from.y + way.y * frame / frames};
            touch(platform::TouchPhase::Moved, finger_);
        }
    }

    void letGo() { touch(platform::TouchPhase::Ended, finger_); }

    /// Lifts the finger after it has come to rest, so that nothing is flung.
    void holdAndLetGo() {
        advance(std::chrono::milliseconds(200));
        letGo();
    }

    /// Counts the events of a type from now on.
    int& count(base::EventDispatcher& source, std::string_view type) {
        const auto counter = std::make_shared<int>();
        source.on(type, &stage, [counter] { ++*counter; });
        return *counter;
    }

private:
    platform::Point finger_;
};

} // namespace tests
