#pragma once

#include "base/Event.h"

namespace core {

/// The `CHANGE` of one value of an `IntIntMap`; `from` is 0 for a key that was absent.
class CoreEvent : public base::Event {
public:
    CoreEvent(int key, int from, int to) : Event(CHANGE), key(key), from(from), to(to) {}

    const int key;
    const int from;
    const int to;
};

} // namespace core
