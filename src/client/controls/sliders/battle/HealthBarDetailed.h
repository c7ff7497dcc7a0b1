#pragma once

#include "client/controls/sliders/battle/HealthBarLeveled.h"

namespace client {

class ShadowLabel;

/// The larger bar of a building or a hero, which also shows the health as a number.
class HealthBarDetailed : public HealthBarLeveled {
public:
    using HealthBarLeveled::HealthBarLeveled;

    void setPosition(Point position) override;

protected:
    void setUp() override;
    void onDispose() override;
    void showValue() override;

private:
    Ref<ShadowLabel> label_;
};

} // namespace client
