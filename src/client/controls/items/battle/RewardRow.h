#pragma once

#include <string>

namespace client {

/// One entry of a battle's rewards: an amount of a resource, a book with the slot that takes it, or a note.
struct RewardRow {
    /// The types of the notes, which name their pictures as a resource's type does.
    static constexpr int NO_BOOK = -1;
    static constexpr int NO_POINT = -2;

    int type = 0;
    int count = 0;
    std::string note;

    bool isNote() const { return type < 0; }
};

} // namespace client
