#pragma once

#include <string>

namespace core {

/// One row of a challenge's ranking.
struct Attendee {
    int id = 0;
    std::string name;
    int point = 0;
    /// When the point last changed, in seconds.
    int updateAt = 0;
};

} // namespace core
