#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/List.h"

namespace client {

/// A list with a short fling and no scroll bar.
class FastList : public List {
public:
    FastList() {
        setFlingTime(1s);
        setScrollBarVisible(false);
    }
};

} // namespace client
