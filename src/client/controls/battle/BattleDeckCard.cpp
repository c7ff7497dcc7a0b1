/*
 * Wraps a card view as one slot of the hand and keeps its look and its touchability in step. The
 * view is created in setUp, so type, cost and state can be used only after that.
 */
#include "client/controls/battle/BattleDeckCard.h"

namespace client {

void BattleDeckCard::setUp() {
    VornsLayout::setUp();
    setWidth(WIDTH);
    setQuickHitArea(true);
    cardView_ = add<CardView>({.type = firstType_, .showElixir = true}, Anchor{.top = 0, .left = 0, .right = 0});
}

void BattleDeckCard::setType(int type) {
    cardView_->setType(type);
    // A new type has given the view its colours back.
    setEnabled(isEnabled());
}

void BattleDeckCard::setEnabled(bool enabled) {
    VornsLayout::setEnabled(enabled);
    setTouchable(enabled);
    cardView_->setAvailablity(enabled ? core::CardTypes::AVAILABLITY_EXISTS : core::CardTypes::AVAILABLITY_WAIT);
}

} // namespace client
