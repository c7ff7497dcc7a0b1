#pragma once

#include <string>

namespace platform {
struct Buddy;
}

namespace client {

/// A row of the friends page.
struct BuddyData {
    enum class Kind { Buddy, Me, Invite };
    enum class State { Available, Away, Occupied };

    static BuddyData from(const platform::Buddy& buddy);

    Kind kind = Kind::Buddy;
    int id = 0;
    std::string nickName;
    int point = 0;
    State state = State::Available;
    /// Whether the buddy is in a battle that may be watched.
    bool isWatchable = false;
};

} // namespace client
