#pragma once

#include <optional>
#include <string>

namespace client {

/// One line of the players' ranking.
struct RankData {
    int id = 0;
    /// None in the gap between the best players and the viewer's neighbours.
    std::optional<std::string> name;
    int point = 0;
    /// Counted from 1.
    int rank = 0;
};

} // namespace client
