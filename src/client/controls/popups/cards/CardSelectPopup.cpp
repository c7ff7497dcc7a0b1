/*
 * Grows a small menu out of a card's box and shrinks it back there on closing. The card view and
 * the details button are made on initialising, and the button to use the card is added once the
 * popup has opened. Whether the card is in the selected deck is settled in the constructor, and
 * decides both the height and the number of buttons. Each button dispatches its event with the
 * card's type and then closes.
 */
#include "client/controls/popups/cards/CardSelectPopup.h"

#include "client/controls/CardView.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"

namespace client {
namespace {

constexpr double MARGIN = 16;
constexpr double BUTTON_HEIGHT = 120;
/// From one button to the next.
constexpr double BUTTON_STEP = 130;

} // namespace

CardSelectPopup::CardSelectPopup(int cardType, const Rect& cardBox, const Rect& area)
    : cardType(cardType), inDeck_(player().getSelectedDeck().existsValue(cardType)) {
    hasOverlay = false;
    Rect grown = cardBox.inflated(MARGIN, MARGIN);
    // Replaces the inflated height to make room for the buttons. A box 300 high grows to 470 for a
    // card in the deck, and to 600 for one outside it, which has a second button.
    grown.height = cardBox.height + (inDeck_ ? 170 : 170 + BUTTON_STEP);
    transitionIn = {.time = 0.1s, .transition = Ease::In, .destinationConstrain = area, .sourceBound = cardBox};
    transitionIn->setDestinationBound(grown);
    transitionOut = {.time = 0.1s, .sourceConstrain = area, .destinationBound = cardBox};
    transitionOut->setSourceBound(grown);
}

// Looks the card up with `at`, so the popup is meant for cards the player owns.
void CardSelectPopup::initialize() {
    AbstractPopup::initialize();
    setBackgroundSkin(makeSkin(MainTheme::roundMediumInnerSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID, 0));
    backgroundSkin()->setAlpha(0.3);
    const core::Card& card = player().cards.at(cardType);
    add<CardView>({.type = cardType, .level = card.level, .showElixir = true},
                  Anchor{.top = MARGIN, .left = MARGIN, .right = MARGIN});
    buttons_ = add<LayoutGroup>(Anchor::fill(MARGIN));

    const bool enoughCards = core::Card::get_upgradeCards(card.level, card.rarity) <= card.count();
    // The details button takes the bottom place for a card in the deck; otherwise it sits one step
    // higher and leaves that place to the "use" button. A step of 130 leaves 10 between buttons
    // 120 high.
    details_ = addButton<QorinButton>(
        {.label = loc(enoughCards ? "upgrade_label" : "info_label"),
         .styleName = enoughCards ? MainTheme::STYLE_BUTTON_NORMAL : MainTheme::STYLE_BUTTON_NEUTRAL,
         .name = "details"},
        inDeck_ ? 0 : BUTTON_STEP, Event::OPEN);
}

void CardSelectPopup::transitionInCompleted() {
    AbstractPopup::transitionInCompleted();
    backgroundSkin()->setAlpha(0.7);

    tween(*details_, 0.1s).from(Prop::alpha, 0).to(Prop::alpha, 1);
    if (player().inDeckTutorial() && cardType == core::CardTypes::INITIAL)
        details_->showTutorHint();
    if (inDeck_)
        return;
    const auto use = addButton<Button>({loc("usage_label"), MainTheme::STYLE_BUTTON_HILIGHT, "use"}, 0, Event::SELECT);
    tween(*use, 0.1s).delay(0.05s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

template <class T>
Ref<T> CardSelectPopup::addButton(const Button::Options& options, double bottom, std::string_view event) {
    const auto button =
        buttons_->add<T>(options, Anchor{.bottom = bottom, .left = 0, .right = 0, .height = BUTTON_HEIGHT});
    button->on(Event::TRIGGERED, this, [this, event] {
        // Listeners hear of the choice before the popup starts to close.
        dispatch(event, cardType);
        close();
    });
    return button;
}

void CardSelectPopup::transitionOutStarted() {
    AbstractPopup::transitionOutStarted();
    // The buttons go as soon as closing starts, so a second tap cannot send another event while
    // the popup shrinks.
    buttons_->dispose();
}

// There is no overlay to catch outside taps, so they are found here. Touches during the opening or
// closing transition are ignored.
void CardSelectPopup::stage_touchHandler(const TouchEvent& event) {
    if (event.began() && transitionState() == TransitionData::STATE_IN_COMPLETED &&
        !boundsOnStage().contains(event.touch.position))
        dismiss();
}

} // namespace client
