/*
 * Shows the selected deck as card buttons and finds the slot under a touch while the player is
 * choosing one. `startHanging` records where the icons lie, `getCardIndex` tests touches against
 * those records, and `fix` ends the wobble and the enlargement. `cards` and `cardsBounds` are both
 * indexed by slot, so their order must stay the same.
 */
#include "client/controls/headers/DeckHeader.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"

namespace client {

void DeckHeader::setUp() {
    VornsLayout::setUp();
    setHeight(HEIGHT);
    add<ImageLoader>({.source = MainTheme::popupInsideBackgroundSkinTexture(),
                      .scale9Grid = MainTheme::POPUP_INSIDE_SCALE9_GRID,
                      .alpha = 0.8},
                     Anchor{.top = 0, .bottom = 0, .left = -150, .right = -150});
    add<ShadowLabel>({.text = loc("deck_label"), .fontSize = 0.9}, Anchor{.top = 120, .centerX = 0});
    for (const int type : player().getSelectedDeck().values())
        addSlot(type);
}

void DeckHeader::addSlot(int type) {
    constexpr int columns = 4;
    // The count before the new card is pushed is its index. Slot 5 gets column 1 and row 1, hence
    // x = 32 + 256 = 288.
    const int slot = static_cast<int>(cards.size());
    const int row = slot / columns;
    const auto button = add<CardButton>(type);
    button->setName(fmt::format("deck-{}", slot));
    button->setPosition(32.0 + 256 * (slot % columns), 220 + 260 * CardView::VERICAL_SCALE * row);
    button->on(Event::TRIGGERED, this,
               [this, slot] { dispatch(Event::SELECT, base::ref(cards[slot]->iconDisplay())); });
    // Under the caption.
    addChildAt(button, numChildren() - 1);
    cards.push_back(button);
}

void DeckHeader::startHanging() {
    // The bounds below are taken on the stage, so the header has to be in its place before they
    // are measured.
    setY(0);
    cardsBounds.clear();
    for (const auto& card : cards) {
        // The number of bounds recorded so far staggers the cards: the first starts at once, the
        // fourth 0.15 seconds later.
        const Seconds delay = 0.05s * cardsBounds.size();
        cardsBounds.push_back(card->getIconBounds());
        tween(card->iconDisplay(), 0.15s, Ease::InOut)
            .delay(delay)
            .from(Prop::rotation, -0.02)
            .to(Prop::rotation, 0.015)
            .reverse()
            .repeat(1000);
    }
}

void DeckHeader::fix() {
    for (const auto& card : cards) {
        card->setScale(1);
        card->iconDisplay().stopTweens();
        card->iconDisplay().setRotation(0);
    }
}

// Each call resets the scale of the cards not under the touch, so a touch outside them returns
// `NO_SLOT` and leaves none enlarged. The recorded bounds do not grow with the enlarged card.
int DeckHeader::getCardIndex(Point touch) {
    int found = NO_SLOT;
    for (int slot = 0; slot < std::ssize(cardsBounds); ++slot)
        if (cardsBounds[slot].contains(touch))
            found = slot;
    for (int slot = 0; slot < std::ssize(cards); ++slot)
        cards[slot]->setScale(slot == found ? 1.1 : 1);
    return found;
}

void DeckHeader::update() {
    for (const auto& card : cards)
        card->update();
}

} // namespace client
