#pragma once

#include "client/controls/popups/SimpleListPopup.h"

namespace client {

class AbstractTouchableListItemRenderer;

/// Opens a menu of locale keys where the row was tapped, inside `bounds` of the stage. It sends "select" with the key.
Ref<SimpleListPopup> showRowMenu(const AbstractTouchableListItemRenderer& row, std::vector<std::string> options,
                                 const Rect& bounds);

} // namespace client
