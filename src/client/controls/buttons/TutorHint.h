#pragma once

#include "client/models/Shared.h"

namespace client {

/// A control's tutorial hand, which comes after a short delay unless it is withdrawn first.
class TutorHint {
public:
    /// Points at the middle of the host's top edge, moved by `offset`. Replaces the previous hand.
    void show(Sprite& host, Point offset);
    void hide();

private:
    Handle delay_;
    Weak<DisplayObject> hand_;
};

} // namespace client
