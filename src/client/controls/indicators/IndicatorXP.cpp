/*
 * Shows experience on a bar that runs from the threshold of the current level to that of the next,
 * with the level number over the icon. Both follow from the value and the game's level table at
 * each `setData`.
 */
#include "client/controls/indicators/IndicatorXP.h"

#include "base/Numbers.h"
#include "client/controls/texts/ShadowLabel.h"
#include "core/Game.h"

namespace client {

IndicatorXP::IndicatorXP(TextDirection direction, bool autoApdate)
    : Indicator({.type = core::ResourceType::R1_XP,
                 .direction = direction,
                 .hasProgressbar = true,
                 .hasIncreaseButton = false,
                 .autoApdate = autoApdate}) {}

void IndicatorXP::setData(double, double value, double, Seconds changeDuration) {
    if (value == CURRENT)
        value = currentAmount();
    const std::vector<int>& levels = game().levels;
    const int level = game().levelOf(base::toInt(value));
    levelDisplay_->setText(StrUtils::getNumber(level));

    // Level 0 shows the empty bar of level 1, and the level beyond the table a full one.
    const std::size_t upper = std::max(level, 1);
    // Level 3 runs from levels[2] to levels[3]. In a table of 10 entries level 10 has no
    // levels[10], so the value serves as its own maximum.
    Indicator::setData(levels[upper - 1], value, upper < levels.size() ? levels[upper] : value, changeDuration);
}

void IndicatorXP::setUp() {
    Indicator::setUp();
    // `setData` writes to this label, so it has to exist before the first call.
    levelDisplay_ = add<ShadowLabel>({.text = StrUtils::getNumber(0), .align = TextAlign::Center, .fontSize = 0.9});
}

void IndicatorXP::initialize() {
    Indicator::initialize();
    Anchor onIcon = iconDisplay().anchor();
    onIcon.height.reset();
    levelDisplay_->setAnchor(onIcon);
}

} // namespace client
