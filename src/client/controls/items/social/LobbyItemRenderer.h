#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "client/controls/items/social/RowBadge.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// One `LobbyData` in a list of clans, numbered by its position.
class LobbyItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<RowBadge> rankDisplay_;
    Ref<ImageLoader> emblemDisplay_;
    Ref<Label> nameDisplay_;
    Ref<Label> membersDisplay_;
    Ref<RowBadge> activityDisplay_;
};

} // namespace client
