#pragma once

#include "client/controls/buttons/TutorHint.h"
#include "client/controls/items/shop/ExBaseItemRenderer.h"

namespace client {

class CountdownLabel;
class RTLLabel;

/// One of the four slots for won books, named "slot-<type>": empty, waiting, opening or ready. It also flies the book
/// of the last battle in, which is when the slot's item receives it.
class ExBookSlotItemRenderer : public ExBaseItemRenderer {
public:
    void setSelected(bool selected) override;

protected:
    void initialize() override;
    void commitData() override;
    std::string_view refreshEvent() const override;
    void showAchieveAnimation(const core::ExchangeItem&) override {}

private:
    Point bookPosition() const { return {0.53 * width(), 0.7 * height()}; }
    void addBook(int state);
    void showWaiting();
    void showOpening();
    void addRibbon();
    void tick();
    /// Flies the book that the last battle won for this slot in from the battle's end, and puts it in the slot.
    void achieve();

    /// All that shows the present state; its timers and listeners go with it.
    Ref<LayoutGroup> content_;
    Ref<CountdownLabel> countdownDisplay_;
    Ref<RTLLabel> skipCostDisplay_;
    TutorHint hint_;
};

} // namespace client
