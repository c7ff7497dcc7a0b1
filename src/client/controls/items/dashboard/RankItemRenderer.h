/*
 * Declares a ranking row that keeps references to its parts, so that they are built once and
 * refilled for each entry.
 */
#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "client/controls/items/social/RowBadge.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// One `RankData`, named "rank-" and the player's id.
class RankItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    // The row's skin, kept so that commitData can tint it.
    Ref<Image> background_;
    Ref<RowBadge> rankDisplay_;
    Ref<ImageLoader> leagueCircle_;
    Ref<ImageLoader> leagueIcon_;
    Ref<Label> nameDisplay_;
    Ref<RowBadge> pointDisplay_;
};

} // namespace client
