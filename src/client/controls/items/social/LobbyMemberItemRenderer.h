#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "client/controls/items/social/RowBadge.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// One `LobbyMember`, numbered by its position.
class LobbyMemberItemRenderer : public AbstractTouchableListItemRenderer {
public:
    /// Sent on the list at a tap, with the row, a `LobbyMemberItemRenderer*`.
    static constexpr std::string_view FOCUS_IN = "focusIn";

protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<RowBadge> rankDisplay_;
    Ref<ImageLoader> leagueBackground_;
    Ref<ImageLoader> leagueIcon_;
    Ref<Label> nameDisplay_;
    Ref<Label> roleDisplay_;
    Ref<Label> activityDisplay_;
    Ref<RowBadge> pointDisplay_;
};

} // namespace client
