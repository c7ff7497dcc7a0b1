#pragma once

#include "client/controls/indicators/Indicator.h"

namespace client {

/// Trophy points, on a bar that spans their league.
class IndicatorPoint : public Indicator {
public:
    explicit IndicatorPoint(TextDirection direction = TextDirection::Ltr, bool autoApdate = true);

    /// The range follows from the value.
    void setData(double minimum, double value, double maximum, Seconds changeDuration = {}) override;
};

} // namespace client
