#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "client/controls/items/battle/RewardRow.h"

namespace client {

/// One `RewardRow` of a battle's end: a book, or a picture over an amount or a note.
class BattleOutcomeRewardItemRenderer : public AbstractTouchableListItemRenderer {
public:
    static constexpr double SIZE = 200;

protected:
    void initialize() override;
    void commitData() override;

private:
    void showBook(int type);
    void showResource(const RewardRow& row);
};

} // namespace client
