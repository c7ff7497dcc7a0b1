#pragma once

#include "client/models/tutorials/TutorialTask.h"

namespace client {

/// A named sequence of steps.
struct TutorialData {
    /// Tells the listeners of its end which sequence it was.
    std::string name;
    /// Those still to be shown.
    std::vector<TutorialTask> tasks;
    /// Handed back as it is.
    std::string data;
};

} // namespace client
