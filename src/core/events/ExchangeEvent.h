#pragma once

#include "base/Event.h"

namespace core {

class ExchangeItem;

/// The exchanger's `COMPLETE`. The item still holds what was paid and given; its counters have not moved yet.
class ExchangeEvent : public base::Event {
public:
    explicit ExchangeEvent(const ExchangeItem& item) : Event(COMPLETE), item(item) {}

    const ExchangeItem& item;
};

} // namespace core
