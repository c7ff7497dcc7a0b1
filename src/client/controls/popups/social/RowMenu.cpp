#include "client/controls/popups/social/RowMenu.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/items/AbstractTouchableListItemRenderer.h"

namespace client {

Ref<SimpleListPopup> showRowMenu(const AbstractTouchableListItemRenderer& row, std::vector<std::string> options,
                                 const Rect& bounds) {
    const auto menu = make<SimpleListPopup>(std::move(options));
    menu->transitionIn = TransitionData::growInto({row.getTouch().position.x - menu->buttonsWidth / 2,
                                                   row.boundsOnStage().y + 40, menu->buttonsWidth, menu->menuHeight()});
    menu->transitionIn->sourceConstrain = menu->transitionIn->destinationConstrain = bounds;
    navigator().addPopup(menu);
    return menu;
}

} // namespace client
