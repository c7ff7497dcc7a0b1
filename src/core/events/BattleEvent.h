#pragma once

#include "base/Event.h"

namespace core {

/// An event of the battle field. Its value is a state: `data<int>()`.
class BattleEvent : public base::Event {
public:
    /// What a battle object passes to its own `fireEvent`; never dispatched.
    static constexpr std::string_view STATE_CHANGE = "stateChange";
    /// The field has paused or runs again.
    static constexpr std::string_view PAUSE = "pause";

    BattleEvent(std::string_view type, int state) : Event(type, state) {}
};

} // namespace core
