#pragma once

#include "client/controls/screens/SimpleScreen.h"
#include "client/models/vo/InboxThread.h"

namespace client {

/// One thread of the inbox as a chat. Open it with `InboxSegment::openThread`.
class InboxScreen : public SimpleScreen {
public:
    InboxThread thread;
    /// The account that the player writes as.
    int myId = 0;

protected:
    void initialize() override;
};

} // namespace client
