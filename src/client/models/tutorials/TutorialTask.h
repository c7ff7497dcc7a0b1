#pragma once

#include "client/models/Shared.h"

namespace client {

/// One step of a tutorial.
struct TutorialTask {
    enum Type { TYPE_MESSAGE, TYPE_SWIPE, TYPE_TOUCH, TYPE_CONFIRM };

    Type type = TYPE_MESSAGE;
    /// A locale key, or a text that is localised already.
    std::string message;
    /// Where the hand taps, or the way that it swipes.
    std::vector<Point> points;
    Seconds startAfter = 500ms;
    /// For how long the whole stage takes no touches.
    Seconds skipableAfter = 1500ms;
    /// For a message, odd puts the character at the right. For the battle's swipe, 1 forces the summon's place.
    int data = 0;
    /// Its place in its sequence, when `TutorialData::addTask` put it there.
    int index = 0;
};

} // namespace client
