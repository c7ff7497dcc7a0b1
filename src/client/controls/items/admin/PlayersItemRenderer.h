#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/Label.h"

namespace client {

/// A `PlayerHit`: id and name, the app version, the number of sessions, and the first and the last login.
class PlayersItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<Label> idDisplay_;
    Ref<Label> nameDisplay_;
    Ref<Label> versionDisplay_;
    Ref<Label> sessionsDisplay_;
    Ref<Label> firstLoginDisplay_;
    Ref<Label> lastLoginDisplay_;
};

} // namespace client
