#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "platform/toolkit/Label.h"

namespace client {

/// The banner of the player's clan. A tap opens the clan's details, whose "update" it bubbles.
class LobbyHeader : public SimpleLayoutButton {
public:
    static constexpr double HEIGHT = 220;

protected:
    void initialize() override;
    void trigger() override;

private:
    void updateSummary();
    void updateUsers();

    Ref<Label> nameDisplay_;
    Ref<Label> pointDisplay_;
    Ref<Label> usersDisplay_;
};

} // namespace client
