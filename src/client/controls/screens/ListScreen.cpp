/*
 * Adds a full-size vertical list to the frame, with padding that keeps its ends clear of the title
 * and the back button.
 */
#include "client/controls/screens/ListScreen.h"

namespace client {

void ListScreen::initialize() {
    SimpleScreen::initialize();
    list_ = add<List>(Anchor::fill());
    // Takes the button's place in the drawing order, which leaves the button and title on top.
    addChildAt(list_, getChildIndex(*closeButton_));
    listLayout_ = &list_->setLayout<VerticalLayout>(
        {.gap = 12,
         .padding = {.top = headerSize_ + 24, .right = 24, .bottom = footerSize_, .left = 24},
         .hAlign = HAlign::Justify,
         .typicalItemHeight = 164});
    list_->setScrollBarVisible(false);
    list_->on(Event::CHANGE, this, &ListScreen::list_changeHandler);
}

} // namespace client
