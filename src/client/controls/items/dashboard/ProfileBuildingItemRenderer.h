#pragma once

#include "client/controls/items/AbstractListItemRenderer.h"

namespace client {

/// One `LeveledCard` in the small grid that shows an administrator a player's whole collection.
class ProfileBuildingItemRenderer : public AbstractListItemRenderer {
protected:
    void commitData() override;
};

} // namespace client
