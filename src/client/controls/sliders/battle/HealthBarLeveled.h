#pragma once

#include "client/controls/sliders/battle/HealthBar.h"

namespace client {

/// A troop's bar, with the card's level on a badge. The other side's units always show the badge.
class HealthBarLeveled : public HealthBar {
public:
    using HealthBar::HealthBar;

    void setPosition(Point position) override;

protected:
    void setUp() override;
    void onDispose() override;
    void showValue() override;

private:
    Ref<Image> badge_;
};

} // namespace client
