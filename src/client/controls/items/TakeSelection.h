#pragma once

#include "platform/toolkit/List.h"

namespace client {

/// For a list whose rows are buttons: answers the selected item and deselects it, so that its row can be tapped again.
template <class T>
std::optional<T> takeSelection(platform::List& list) {
    const T* selected = list.selectedItem<T>();
    if (!selected)
        return std::nullopt;
    std::optional<T> taken = *selected;
    list.setSelectedIndex(-1);
    return taken;
}

} // namespace client
