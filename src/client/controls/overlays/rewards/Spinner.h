#pragma once

#include "platform/display/DisplayObject.h"

namespace client {

/// One book on the fortune wheel.
struct Spinner {
    base::Ref<platform::DisplayObject> display;
    /// In radians; the front of the wheel is at a quarter turn.
    double angle = 0;
    /// The book's scale at the front.
    double scaleFactor = 1;
    /// From 0.1 at the back to 1 at the front.
    double order = 0;
};

} // namespace client
