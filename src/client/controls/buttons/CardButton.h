#pragma once

#include "client/controls/CardView.h"
#include "client/controls/buttons/SimpleLayoutButton.h"

namespace client {

/// One slot of the deck. It is scaled about its top left corner, and its card turned about the card's middle.
class CardButton : public SimpleLayoutButton {
public:
    static constexpr Size SIZE{240, 240 * CardView::VERICAL_SCALE};

    explicit CardButton(int type) : firstType_(type) {}

    CardView& iconDisplay() const { return *iconDisplay_; }
    Rect getIconBounds() const { return iconDisplay_->boundsOnStage(); }
    /// Shows the player's present level of the card.
    void update();
    /// Points at the card if the deck tutorial is about it.
    void showHint();

protected:
    void setUp() override;

private:
    const int firstType_;
    Ref<CardView> iconDisplay_;
};

} // namespace client
