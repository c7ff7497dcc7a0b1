#pragma once

#include "client/models/Shared.h"
#include "platform/display/Image.h"

namespace client {

/// The needle of a stopwatch, which jerks round by quarter turns.
class Needle : public Image {
public:
    explicit Needle(double rotation);

    /// One quarter turn now, and one each `interval`.
    void play(Seconds interval);
    void stop();

private:
    void rotate();

    Handle timer_;
};

} // namespace client
