/*
 * Turns touches on the stage into one card drag at a time. `stage_touchHandler` starts it with
 * `pickUp`, passes moves to `follow` and ends it with `release`, which either sends the drop or
 * puts the card back. They share `summonPoint_`, a point of the field: `place` turns it into the
 * stage position of card and preview, and `isPlayable` judges it. After a drop the preview is left
 * standing for `land`.
 */
#include "client/controls/battle/CardDrag.h"

#include "client/controls/battle/BattleDeckCard.h"
#include "client/controls/battle/Draggable.h"
#include "client/models/AppModel.h"
#include "client/models/vo/BattleData.h"
#include "client/views/BattleFieldView.h"
#include "client/views/MapBuilder.h"
#include "client/views/units/CardPlaceHolder.h"
#include "platform/display/Stage.h"

#include <utility>

namespace client {
namespace {

constexpr double LARGEST_SCALE = 1.2;

BattleFieldView& fieldView() {
    return *appModel().battleFieldView;
}

core::BattleField& field() {
    return *fieldView().battleData->battleField;
}

/// The card shrinks as it nears the footer's upper edge, where it has half its size.
double scaleAt(double depthInFooter) {
    // At the edge, depth 0, this gives 0.5 * 1.2 = 0.6; from depth 100 downwards it stays at 1.2.
    return std::min(1.0, (100 + depthInFooter) / 200) * LARGEST_SCALE;
}

} // namespace

void CardDrag::setUp() {
    Stage& stage = Stage::current();
    layer_ = stage.add<Sprite>();
    layer_->setTouchable(false);
    draggableCard_ = layer_->add<Draggable>();
    draggableCard_->setName("dragged-card");
    draggableCard_->setVisible(false);
    stage.on(TouchEvent::TOUCH, this, &CardDrag::stage_touchHandler);
}

void CardDrag::onDispose() {
    // The layer hangs on the stage, not on the drag, so it has to be taken down here.
    layer_->dispose();
    EventDispatcher::onDispose();
}

void CardDrag::stage_touchHandler(const TouchEvent& event) {
    if (!touchId_ && event.began())
        return pickUp(event);
    // With no drag running `touchId_` is empty and equals no id, so stray moves and releases end
    // here, as do those of a second finger.
    if (event.touch.id != touchId_ || !(event.moved() || event.ended()))
        return;
    // A release keeps the point of the last move.
    follow(event.touch.position, event.moved());
    if (event.ended())
        release();
}

void CardDrag::pickUp(const TouchEvent& event) {
    for (const auto& card : hand_)
        if (event.isOn(*card))
            selectedCard_ = card;
    if (!selectedCard_ || !selectedCard_->isEnabled())
        return;

    touchId_ = event.touch.id;
    selectedCard_->setVisible(false);
    // Read once per drag, so that `follow` and `release` work with the state that opened the area;
    // 1 - side is the other side.
    summonState_ = field().getSummonState(1 - field().side);
    fieldView().mapBuilder->setSummonAreaEnable(true, summonState_);

    draggableCard_->setType(selectedCard_->type());
    placeHolder_ = layer_->add<CardPlaceHolder>();
    placeHolder_->setName("summon-preview");
    placeHolder_->setType(selectedCard_->type());
    // Both stand at the finger until it moves, the card shown and grown back from where the last drop left it, and
    // the preview waiting until the card counts as over the field.
    summonPoint_ = fieldView().stageToField(event.touch.position);
    place();
    // A shrink begun by `land` may still be running, and its end would hide the card again.
    draggableCard_->stopTweens();
    draggableCard_->setVisible(true);
    placeHolder_->setVisible(false);
    tween(*this, *draggableCard_, 0.1s).to(Prop::scale, 1);
}

void CardDrag::follow(Point finger, bool movesPoint) {
    const double depth = finger.y - footer_.boundsOnStage().y;
    const bool overField = depth < 0;
    if (movesPoint)
        summonPoint_ = fieldView().stageToField(finger);
    if (overField) {
        // The field corrects the point in place and in its own type, so it is copied over and
        // back.
        core::Point2 point(summonPoint_.x, summonPoint_.y);
        field().fixSummonPosition(point, selectedCard_->type(), summonState_);
        summonPoint_ = {point.x, point.y};
    }

    // Otherwise the growth begun in `pickUp` would go on against the scale set here.
    draggableCard_->stopTweens();
    draggableCard_->setScale(scaleAt(depth));
    draggableCard_->setVisible(!overField);
    placeHolder_->setVisible(overField);
    place();
}

void CardDrag::place() {
    const Point point = fieldView().fieldToStage(summonPoint_);
    draggableCard_->setPosition(point);
    placeHolder_->setPosition(point);
}

void CardDrag::release() {
    touchId_.reset();
    fieldView().mapBuilder->setSummonAreaEnable(false, summonState_);
    if (isPlayable()) {
        // With the selection cleared, the next drag has to start on a card.
        const Ref<BattleDeckCard> card = std::exchange(selectedCard_, nullptr);
        return dispatch(Event::COMPLETE, CardDrop{card.get(), summonPoint_});
    }
    placeHolder_->dispose();
    draggableCard_->setScale(1);
    draggableCard_->setVisible(false);
    selectedCard_->setVisible(true);
}

bool CardDrag::isPlayable() const {
    return core::BattleField::validateSummonPosition({summonPoint_.x, summonPoint_.y}) &&
           fieldView().battleData->getAlliseEllixir() >= selectedCard_->elixir();
}

void CardDrag::land(Point point) {
    placeHolder_->setPosition(fieldView().fieldToStage(point));
    placeHolder_->setVisible(true);
    placeHolder_->summon();
    tween(*this, *draggableCard_, 0.1s).to(Prop::scale, 0).onComplete([this] { draggableCard_->setVisible(false); });
}

} // namespace client
