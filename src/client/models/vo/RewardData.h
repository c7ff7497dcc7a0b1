#pragma once

namespace client {

/// A reward of a battle that is still to fly from the end overlay into its widget on the dashboard.
struct RewardData {
    /// Where on the stage the flight starts.
    double x = 0;
    double y = 0;
    /// The resource type.
    int key = 0;
    /// The amount; for a book, the type of the slot that receives it.
    int value = 0;
};

} // namespace client
