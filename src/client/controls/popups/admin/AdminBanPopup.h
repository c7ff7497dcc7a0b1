#pragma once

#include "client/controls/popups/admin/AdminFormPopup.h"
#include "platform/wire/ServerObject.h"

namespace client {

class Switcher;

/// Bans a player. It proposes a length from the earlier bans and a message from the reported texts, and stays open.
class AdminBanPopup : public AdminFormPopup {
public:
    explicit AdminBanPopup(int userId);

protected:
    void setUp() override;
    /// Does nothing until the popup has opened and the player's history has come.
    void showElements() override;
    void acceptButton_triggeredHandler() override;

private:
    void showNumBans();
    void sfs_banHandler(const ServerObject& reply);

    const int userId_;
    std::optional<ServerObject> offenderData_;
    int numBans_ = 0;
    Ref<Label> historyDisplay_;
    Ref<CustomTextInput> idInput_;
    Ref<CustomTextInput> lengthInput_;
    Ref<Switcher> modeSwitcher_;
    Ref<CustomTextInput> messageInput_;
};

} // namespace client
