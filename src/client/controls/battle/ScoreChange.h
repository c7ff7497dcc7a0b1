#pragma once

namespace client {

/// A round that one side has won.
struct ScoreChange {
    int round = 1;
    int winnerSide = 0;
    /// The scores of the local side and of its opponent after it.
    int allise = 0;
    int axis = 0;
    /// The unit that scored, or -1.
    int unitId = -1;
};

} // namespace client
