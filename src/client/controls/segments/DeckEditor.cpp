/*
 * Lets a card be dropped on a deck slot, or a slot be tapped, and reports the choice to its owner.
 * A touch that begins on the card makes that finger the holder, and its moves drag the card. The
 * end of the touch goes to release(), which decides how the choice is reported.
 */
#include "client/controls/segments/DeckEditor.h"

namespace client {

void DeckEditor::initialize() {
    VornsLayout::initialize();
    setBackgroundSkin(make<Quad>(1, 1, 0));
    backgroundSkin()->setAlpha(0);
    header_->startHanging();

    constexpr Size card = CardButton::SIZE;
    draggableCard_ =
        add<CardView>({.type = cardType_, .showElixir = true}, Anchor{.width = card.width, .height = card.height});
    draggableCard_->setName("floating-card");
    // With the pivot in the middle, setPosition() puts the centre of the card under the finger.
    draggableCard_->setPivot(card.width / 2, card.height / 2);
    draggableCard_->setPosition(parent()->width() / 2, 0.7 * parent()->height());
    tween(*draggableCard_, 0.5s, Ease::Out).from(Prop::alpha, 0).to(Prop::alpha, 1).to(Prop::y, 0.6 * stageHeight());

    touchListener_ = on(TouchEvent::TOUCH, this, &DeckEditor::touchHandler);
}

void DeckEditor::touchHandler(const TouchEvent& event) {
    // While one finger holds the card, the others are ignored.
    if (touchId_ && touchId_ != event.touch.id)
        return;
    const Point place = event.touch.position;
    if (event.began()) {
        if (event.isOn(*draggableCard_))
            touchId_ = event.touch.id;
        bubble(Event::READY, false);
    } else if (event.moved() && touchId_) {
        draggableCard_->setPosition(globalToLocal(place));
        header_->getCardIndex(place);
    } else if (event.ended()) {
        release(place);
    } else if (event.cancelled()) {
        dispatch(Event::COMPLETE, DeckHeader::NO_SLOT);
    }
}

void DeckEditor::release(Point place) {
    // Cancelled first, so that no further touch can change the choice during the flight below.
    touchListener_.cancel();
    const int slot = header_->getCardIndex(place);
    // A dragged card is already in place, and a miss has no target, so both report at once. A
    // tapped slot reports after the card has flown there.
    if (touchId_ || slot == DeckHeader::NO_SLOT)
        return dispatch(Event::COMPLETE, slot);
    // The entrance animation may still be running and would pull the card elsewhere.
    draggableCard_->stopTweens();
    tween(*draggableCard_, 0.2s).moveTo(globalToLocal(header_->cardsBounds[slot].center())).onComplete([this, slot] {
        dispatch(Event::COMPLETE, slot);
    });
}

void DeckEditor::onDispose() {
    // Ends the hanging begun in initialize(), whether or not a slot was chosen.
    header_->fix();
    VornsLayout::onDispose();
}

} // namespace client
