#pragma once

#include "client/controls/battle/IBattleBoard.h"

namespace client {

class ShadowLabel;

/// Both scores at the screen's edge: the opponent's above the local side's, as they stand on the field.
class BattleScoreBoard : public IBattleBoard {
public:
    void update(int allise, int axis) override;

protected:
    void setUp() override;

private:
    /// `direction` is 1 for the lower end and -1 for the upper; the label stands `labelOffset` from the middle, the
    /// lower one a little further than the upper.
    Ref<ShadowLabel> addScore(std::string name, Color color, int direction, double labelOffset);

    Ref<ShadowLabel> alliseLabel_;
    Ref<ShadowLabel> axisLabel_;
};

} // namespace client
