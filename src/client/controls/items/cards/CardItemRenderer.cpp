/*
 * Wraps a CardView in a list tile. commitData accepts either kind of item and sets type and level
 * from it; setCurrentState shrinks the view while pressed and, on selection, sends FOCUS_IN
 * through the list. Given a scroller, the tile also decides at each scroll whether it is visible.
 */
#include "client/controls/items/cards/CardItemRenderer.h"

#include "client/models/vo/ProfileData.h"
#include "core/Player.h"
#include "platform/toolkit/List.h"

#include <utility>

namespace client {

void CardItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setSize(typicalItemSize().width, typicalItemSize().height);
    cardView_ = add<CardView>({.showSlider = options_.showSlider, .showElixir = options_.showElixir}, Anchor::fill());
    if (options_.scroller)
        options_.scroller->on(Event::SCROLL, this, &CardItemRenderer::scroller_scrollHandler);
}

void CardItemRenderer::commitData() {
    LeveledCard shown;
    if (const int* type = itemIf<int>()) {
        const auto card = player().cards.get(*type);
        // A card that the player lacks is shown at level 1.
        shown = {*type, card ? card->level : 1};
        showNewBadge(shown.level == core::Card::UNSEEN);
    } else {
        shown = item<LeveledCard>();
    }
    setName(fmt::format("card-{}", shown.type));
    cardView_->setType(shown.type);
    cardView_->setLevel(options_.showLevel ? shown.level : -1);
    // Another player's card is not grey just because the viewer lacks it.
    if (itemIf<LeveledCard>())
        cardView_->setAvailablity(core::CardTypes::AVAILABLITY_EXISTS);
}

void CardItemRenderer::setCurrentState(std::string_view state) {
    const bool changed = state != currentState();
    AbstractTouchableListItemRenderer::setCurrentState(state);
    // A repeated state must not send FOCUS_IN again, and a state set before initialize finds no
    // view to resize.
    if (!changed || !options_.showSlider || !cardView_)
        return;
    cardView_->setAnchor(Anchor::fill(state == STATE_DOWN ? 12 : 0));
    if (state != STATE_SELECTED)
        return;
    showNewBadge(false);
    // The listener reads the card's bounds, which must not be the pressed ones.
    validate();
    owner()->dispatch(FOCUS_IN, cardView_);
}

void CardItemRenderer::scroller_scrollHandler() {
    // Taken anew at each scroll, before onScreen judges the tile by its own bounds on the stage.
    ownerBounds_ = options_.scroller->boundsOnStage();
    setVisible(onScreen(boundsOnStage()));
}

// Repeated calls with the same value change nothing. Hiding empties newBadge_ as it disposes the
// badge, so a later call can make a new one.
void CardItemRenderer::showNewBadge(bool show) {
    const double side = 0.7 * typicalItemSize().width;
    if (show && !newBadge_)
        newBadge_ =
            add<ImageLoader>(getTexture("cards/new-badge"), Anchor{.top = 0, .left = 0, .width = side, .height = side});
    else if (!show && newBadge_)
        std::exchange(newBadge_, nullptr)->dispose();
}

} // namespace client
