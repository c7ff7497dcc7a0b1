#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"

namespace client {

/// A `BuddyData`. For a tap its list sends "focusIn" with the row, a `BuddyItemRenderer*`.
class BuddyItemRenderer : public AbstractTouchableListItemRenderer {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";

protected:
    void initialize() override;
    void commitData() override;

private:
    /// All that the invitation's row does not show.
    Ref<LayoutGroup> buddyDisplay_;
    Ref<ImageLoader> statusDisplay_;
    Ref<Label> nameDisplay_;
    Ref<Label> pointDisplay_;
    Ref<ImageLoader> leagueDisplay_;
    Ref<Label> inviteDisplay_;
};

} // namespace client
