#pragma once

#include "client/controls/popups/SimpleHeaderPopup.h"
#include "client/models/vo/LobbyData.h"

namespace client {

class LobbyForm;

/// Changes the player's own clan. It sends what differs and closes without waiting for an answer.
class LobbyEditPopup : public SimpleHeaderPopup {
public:
    explicit LobbyEditPopup(LobbyData roomData) : roomData_(std::move(roomData)) {}

protected:
    void initialize() override;
    void showElements() override;

private:
    void updateButton_triggeredHandler();

    LobbyData roomData_;
    Ref<LobbyForm> form_;
};

} // namespace client
