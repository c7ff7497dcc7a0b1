/*
 * Wraps a card view as a button of the deck and fills it in from the player's own cards.
 */
#include "client/controls/buttons/CardButton.h"

#include "core/Player.h"

namespace client {

void CardButton::setUp() {
    SimpleLayoutButton::setUp();
    const Point middle{SIZE.width / 2, SIZE.height / 2};
    setSize(SIZE.width, SIZE.height);

    iconDisplay_ = add<CardView>({.type = firstType_, .showSlider = true, .showElixir = true},
                                 Anchor{.width = SIZE.width, .height = SIZE.height});
    // Pivot and position are the same point, so the card still fills the button while it turns
    // about its middle.
    iconDisplay_->setPivot(middle.x, middle.y);
    iconDisplay_->setPosition(middle);
    update();
    once(Event::CREATION_COMPLETE, this, &CardButton::showHint);
}

void CardButton::update() {
    const auto card = player().cards.get(iconDisplay_->type());
    // A card that the player's collection doesn't hold is shown at level 0.
    iconDisplay_->setLevel(card ? card->level : 0);
    // The count of spare cards may have changed by itself.
    iconDisplay_->invalidate();
}

void CardButton::showHint() {
    if (iconDisplay_->type() == core::CardTypes::INITIAL && player().inDeckTutorial())
        showTutorHint(0, 100);
}

} // namespace client
