#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

/// What the HUD asks of its score board.
class IBattleBoard : public VornsLayout {
public:
    /// The scores of the local side and of its opponent.
    virtual void update(int allise, int axis) = 0;
};

} // namespace client
