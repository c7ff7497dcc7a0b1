#pragma once

#include "client/controls/popups/ConfirmPopup.h"
#include "platform/wire/ServerObject.h"

namespace client {

/// What a banned player gets in place of the game: for how long, why, and a way to protest by mail. However it is
/// closed, the application ends.
class BanPopup : public ConfirmPopup {
public:
    /// From the "ban" record of the login reply.
    explicit BanPopup(const ServerObject& ban);

    void close(bool dispose = true) override;

protected:
    void initialize() override;
    void acceptButton_triggeredHandler() override;

private:
    const std::string reason_;
};

} // namespace client
