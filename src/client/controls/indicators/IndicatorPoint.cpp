/*
 * Puts points on a bar that runs between the bounds of the league they fall in.
 */
#include "client/controls/indicators/IndicatorPoint.h"

#include "base/Numbers.h"
#include "core/Game.h"

namespace client {

IndicatorPoint::IndicatorPoint(TextDirection direction, bool autoApdate)
    : Indicator({.type = core::ResourceType::R2_POINT,
                 .direction = direction,
                 .hasProgressbar = true,
                 .hasIncreaseButton = false,
                 .autoApdate = autoApdate}) {}

void IndicatorPoint::setData(double, double value, double, Seconds changeDuration) {
    // Resolved before the base call, since the league is looked up by the real amount and not by
    // -1.
    if (value == CURRENT)
        value = currentAmount();
    const auto league = game().arenas.get(game().leagueOf(base::toInt(value)));
    // Without a league the bar runs from 0 to the value itself.
    Indicator::setData(league ? league->min : 0, value, league ? league->max : value, changeDuration);
}

} // namespace client
