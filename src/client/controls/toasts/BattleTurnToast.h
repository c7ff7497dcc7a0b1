#pragma once

#include "client/controls/toasts/BaseToast.h"

namespace client {

/// Who has won a round, on that side's half of the screen, with the new star lighting up.
class BattleTurnToast : public BaseToast {
public:
    /// `side` is 0 for the local side and 1 for the opponent; `score` is that side's after the round.
    BattleTurnToast(int side, int score) : side_(side), score_(score) {}

protected:
    void initialize() override;

private:
    int side_;
    int score_;
};

} // namespace client
