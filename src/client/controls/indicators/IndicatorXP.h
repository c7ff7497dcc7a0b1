#pragma once

#include "client/controls/indicators/Indicator.h"

namespace client {

/// Experience: the level on the icon, and a bar that spans that level.
class IndicatorXP : public Indicator {
public:
    explicit IndicatorXP(TextDirection direction = TextDirection::Ltr, bool autoApdate = true);

    /// The range follows from the value.
    void setData(double minimum, double value, double maximum, Seconds changeDuration = {}) override;

protected:
    void setUp() override;
    void initialize() override;

private:
    Ref<RTLLabel> levelDisplay_;
};

} // namespace client
