#pragma once

#include "client/controls/sliders/battle/IBattleSlider.h"

namespace client {

class ShadowLabel;

/// The box with the time that is left, in the colour of the battle's period.
class BattleCountdown : public IBattleSlider {
public:
    /// A negative time is ignored.
    void setValue(int seconds) override;
    void enableStars(Color color) override;

protected:
    void setUp() override;

private:
    Ref<Image> background_;
    Ref<ShadowLabel> timeLabel_;
};

} // namespace client
