#pragma once

#include "client/controls/CardView.h"

namespace client {

/// One place of the hand. While its card costs too much it is grey and cannot be touched.
class BattleDeckCard : public VornsLayout {
public:
    static constexpr double WIDTH = 200;

    explicit BattleDeckCard(int type) : firstType_(type) {}

    int type() const { return cardView_->type(); }
    void setType(int type);
    /// What the card costs.
    int elixir() const { return cardView_->elixir(); }

    void updateData(double availableElixir) { setEnabled(availableElixir >= elixir()); }
    void setEnabled(bool enabled) override;

protected:
    void setUp() override;

private:
    int firstType_;
    Ref<CardView> cardView_;
};

} // namespace client
