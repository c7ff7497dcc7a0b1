/*
 * Fills a bar with the player's cards of one type, taking its maximum from the card's level and
 * rarity and ignoring the one it is given. The bar's label and its enabled state rest on the same
 * test, whether the value has reached that maximum.
 */
#include "client/controls/indicators/IndicatorCard.h"

#include "core/Player.h"

namespace client {

IndicatorCard::IndicatorCard(TextDirection direction, int type, bool autoApdate)
    : Indicator({.type = type,
                 .direction = direction,
                 .hasProgressbar = true,
                 .hasIncreaseButton = false,
                 .autoApdate = autoApdate}) {}

void IndicatorCard::setUp() {
    Indicator::setUp();
    progressBar().clampValue = false;
    progressBar().formatValueFactory = [](double value, double minimum, double maximum) {
        return value >= maximum ? loc("upgrade_label") : LabeledProgressBar::formatFraction(value, minimum, maximum);
    };
}

void IndicatorCard::setData(double minimum, double value, double, Seconds changeDuration) {
    const auto card = player().cards.get(type());
    // A card that the player does not have counts as level 1 with rarity 0.
    const int needed = core::Card::get_upgradeCards(card ? card->level : 1, card ? card->rarity : 0);
    Indicator::setData(minimum, value, needed, changeDuration);
    // Asks for the stored value, as the argument may be `CURRENT`, which is -1.
    progressBar().setEnabled(this->value() >= needed);
}

} // namespace client
