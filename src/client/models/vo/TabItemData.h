#pragma once

#include <string>

namespace client {

/// One page of a paged list, and the badge of its tab.
struct TabItemData {
    /// Counts the badges from the player as things stand now; nothing recounts them.
    explicit TabItemData(int index);

    /// An id of `SegmentType`.
    int index;
    int badgeNumber = 0;
    /// How many of those are new.
    int newBadgeNumber = 0;
};

} // namespace client
