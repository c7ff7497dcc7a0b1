#pragma once

#include "client/models/Shared.h"
#include "platform/display/InputEvents.h"

namespace client {

class BattleDeckCard;
class CardPlaceHolder;
class Draggable;

/// A card of the hand that has been let go where it may be played.
struct CardDrop {
    BattleDeckCard* card = nullptr;
    /// On the field as the local player sees it.
    Point point;
};

/// The gesture that plays a card. Over the footer the card follows the finger, and above it a preview does, held
/// inside the summon area. A card that has gone back stays selected, and the next touch anywhere picks it up again.
/// Sends "complete" with a `CardDrop`, which the listener answers with `land`.
class CardDrag : public base::EventDispatcher {
public:
    /// The footer must dispose the drag before it goes.
    CardDrag(const DisplayObject& footer, std::vector<Ref<BattleDeckCard>> hand)
        : footer_(footer), hand_(std::move(hand)) {}

    /// Leaves the preview at a point of the field until the units come.
    void land(Point point);

protected:
    void setUp() override;
    void onDispose() override;

private:
    void stage_touchHandler(const TouchEvent& event);
    void pickUp(const TouchEvent& event);
    void follow(Point finger, bool movesPoint);
    void place();
    void release();
    bool isPlayable() const;

    const DisplayObject& footer_;
    std::vector<Ref<BattleDeckCard>> hand_;
    Ref<Draggable> draggableCard_;
    Ref<CardPlaceHolder> placeHolder_;
    /// Holds the card and the previews, above all else on the stage.
    Ref<Sprite> layer_;
    Ref<BattleDeckCard> selectedCard_;
    std::optional<int> touchId_;
    Point summonPoint_;
    int summonState_ = 0;
};

} // namespace client
