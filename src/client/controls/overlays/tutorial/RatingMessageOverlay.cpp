/*
 * Puts a row of marks into the guide's speech bubble in place of a decline button. Each change of
 * the list's selection relights the row, and a bubble button turns the selection into the
 * overlay's answer.
 */
#include "client/controls/overlays/tutorial/RatingMessageOverlay.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/items/RatingItemRenderer.h"
#include "client/controls/tooltips/ConfirmTooltip.h"
#include "platform/toolkit/List.h"

namespace client {

namespace {

constexpr int MARKS = 5;
constexpr int LOWEST_GOOD_MARK = 4;

} // namespace

void RatingMessageOverlay::characterArmature_completeHandler() {
    // The empty lines make room for the marks.
    speak(message() + "\n\n\n\n", 900, 1, false);

    list_ = tooltip_->add<List>(Anchor{.bottom = 220, .centerX = 0});
    // The first mark stands where reading starts.
    list_->setLayout<HorizontalLayout>({.followsReading = true});
    list_->setRenderer<RatingItemRenderer>();
    const auto marks = list_->setItems(std::vector<RatingMark>(MARKS));
    list_->on(Event::CHANGE, this, [this, marks] {
        // Lights the chosen mark and those before it: index 2 lights 0, 1 and 2.
        for (int index = 0; index < MARKS; ++index)
            marks->set(index, {.lit = index <= list_->selectedIndex()});
    });
}

void RatingMessageOverlay::tootlip_eventsHandler(const Event&) {
    // With nothing chosen the index is -1, so this is 0 and the overlay stays open. Index 3 gives
    // 4, the lowest mark that sends "select".
    const int chosen = list_->selectedIndex() + 1;
    if (chosen == 0)
        navigator().addLog(loc("popup_offer_30_error"), 200);
    else
        answer(chosen >= LOWEST_GOOD_MARK ? Event::SELECT : Event::CANCEL);
}

} // namespace client
