#pragma once

#include "platform/display/Stage.h"

#include <set>

/// What a player who knows nothing of the game can make out on the stage.
namespace tests {

/// Something that answers to a finger.
struct Spot {
    /// Its class and its name; the same wherever and whenever that control is shown.
    std::string kind;
    platform::Point place;
};

/// The controls that a finger can reach now.
std::vector<Spot> findSpots(platform::Stage& stage);

/// The classes of the screens, pages and windows that are in view.
std::set<std::string> findScenes(platform::Stage& stage);

} // namespace tests
