#pragma once

#include "client/controls/popups/MessagePopup.h"
#include "platform/wire/ServerObject.h"

namespace client {

/// Tells what came of an invitation link. Accepting a good one shows its gift fly and leads to the new buddy.
class InvitationPopup : public MessagePopup {
public:
    /// From the reply to "buddyAdd".
    explicit InvitationPopup(ServerObject params);

protected:
    void acceptButton_triggeredHandler() override;

private:
    const ServerObject params_;
};

} // namespace client
