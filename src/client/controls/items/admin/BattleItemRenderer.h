#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"

#include <array>

namespace client {

/// A `RunningBattle`: the first player on the right, the second on the left, and how long it has run.
class BattleItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    struct Side {
        Ref<ImageLoader> emblem;
        Ref<Label> name;
        Ref<Label> clan;
    };

    Side addSide(bool onTheRight);
    void showTime();

    std::array<Side, 2> sides_;
    Ref<Label> timeDisplay_;
};

} // namespace client
