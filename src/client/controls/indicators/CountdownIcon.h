#pragma once

#include "client/models/Shared.h"
#include "platform/display/Image.h"

namespace client {

class Needle;

/// A stopwatch around its own origin.
class CountdownIcon : public Sprite {
public:
    explicit CountdownIcon(bool autoplay = true) : autoplay_(autoplay) {}

    void play();
    /// Ends the quarter turns and the scaling, but not `rotateTo`.
    void stop();
    /// Sets the needle to `from` degrees and turns it to `to` in steps of 10.
    void rotateTo(double from, double to, Seconds duration = 1s);
    /// Swells at once, and then shrinks to `value`.
    void scaleTo(double value, Seconds delay = 0.5s, Seconds duration = 0.5s, std::function<void()> endCallback = {});

protected:
    void setUp() override;

private:
    bool autoplay_;
    Ref<Image> dial_;
    Ref<Needle> needle_;
};

} // namespace client
