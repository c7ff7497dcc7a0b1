#pragma once

#include "client/controls/items/TabsHeaderItemRenderer.h"
#include "platform/toolkit/List.h"

namespace client {

/// A row of `Tab`s that never scrolls. Its owner gives it a height and listens for "change".
class TabsHeader : public List {
protected:
    void setUp() override;
};

} // namespace client
