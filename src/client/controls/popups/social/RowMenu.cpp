/*
 * Builds a popup menu at the place where a list row was touched, gives it matching ways in and
 * out, and hands it to the navigator. The row is read only during the call.
 */
#include "client/controls/popups/social/RowMenu.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/items/AbstractTouchableListItemRenderer.h"

namespace client {

Ref<SimpleListPopup> showRowMenu(const AbstractTouchableListItemRenderer& row, std::vector<std::string> options,
                                 const Rect& bounds) {
    const auto menu = make<SimpleListPopup>(std::move(options));
    // Set before `open`, which is centred on the touch: a tap at x 500 with this width spans 340
    // to 660.
    menu->buttonsWidth = 320;
    menu->buttonHeight = 120;
    // Only the open menu is kept on the page; the box that it grows from and shrinks into is where it is.
    const Rect open{row.getTouch().position.x - menu->buttonsWidth / 2, row.boundsOnStage().y + 40, menu->buttonsWidth,
                    menu->menuHeight()};
    const TransitionData grown = TransitionData::growInto(open);
    menu->transitionIn = {
        .transition = Ease::OutBack, .destinationConstrain = bounds, .sourceBound = grown.sourceBound};
    menu->transitionIn->setDestinationBound(open);
    menu->transitionOut = {.sourceAlpha = 1,
                           .destinationAlpha = 0,
                           .transition = Ease::In,
                           .sourceConstrain = bounds,
                           .destinationBound = menu->transitionIn->sourceBound};
    // Read back after setDestinationBound, so the way out starts from the very bound on which the
    // way in ended.
    menu->transitionOut->setSourceBound(menu->transitionIn->destinationBound);
    navigator().addPopup(menu);
    return menu;
}

} // namespace client
