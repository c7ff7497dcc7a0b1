#pragma once

#include "client/controls/CardView.h"

namespace client {

/// The card under the player's finger.
class Draggable : public CardView {
public:
    static constexpr double WIDTH = 220;

protected:
    void setUp() override {
        CardView::setUp();
        setTouchable(false);
        setSize(WIDTH, WIDTH * VERICAL_SCALE);
        alignPivot();
    }
};

} // namespace client
