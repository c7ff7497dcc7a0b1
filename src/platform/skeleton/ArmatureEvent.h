#pragma once

#include "base/Event.h"

#include <string>
#include <vector>

namespace platform {

/// What an armature tells about the animation that it plays.
class ArmatureEvent : public base::Event {
public:
    /// A run has ended. After the last one "complete" follows.
    static constexpr std::string_view LOOP_COMPLETE = "loopComplete";
    /// A named cue has been passed.
    static constexpr std::string_view FRAME_EVENT = "frameEvent";
    /// A cue of the sound track has been passed; playing the sound is up to the listener.
    static constexpr std::string_view SOUND_EVENT = "soundEvent";

    using Event::Event;

    std::string animation;
    /// How many runs have ended since the animation was started.
    int completedRuns = 0;
    /// These two belong to a cue.
    std::string name;
    std::vector<int> ints;
};

} // namespace platform
