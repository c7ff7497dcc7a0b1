#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

/// What the HUD asks of its clock.
class IBattleSlider : public VornsLayout {
public:
    /// The seconds that are left.
    int value() const { return value_; }
    virtual void setValue(int seconds) { value_ = seconds; }
    /// Marks the start of a period with its colour.
    virtual void enableStars(Color color) = 0;

private:
    int value_ = 0;
};

} // namespace client
