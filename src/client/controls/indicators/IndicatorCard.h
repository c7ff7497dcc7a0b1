#pragma once

#include "client/controls/indicators/Indicator.h"

namespace client {

/// The player's cards of one type against those that the next level takes. With enough it changes its colour and
/// invites to the upgrade.
class IndicatorCard : public Indicator {
public:
    IndicatorCard(TextDirection direction, int type, bool autoApdate = true);

    /// The maximum is always what the next level takes.
    void setData(double minimum, double value, double maximum, Seconds changeDuration = {}) override;

protected:
    void setUp() override;
};

} // namespace client
