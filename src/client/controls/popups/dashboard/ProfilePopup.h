#pragma once

#include "client/controls/popups/SimplePopup.h"
#include "client/models/vo/ProfileData.h"
#include "platform/toolkit/List.h"
#include "platform/wire/ServerObject.h"

namespace client {

/// A player's public profile, which it asks the server for as soon as it is made. An administrator also sees the
/// player's whole collection, and the ways to the moderation tools.
class ProfilePopup : public SimplePopup {
public:
    /// What the caller knows of the player; only the id is needed.
    struct User {
        int id = 0;
        std::string name;
        std::optional<std::string> clanName;
        std::optional<int> clanEmblem;
    };

    /// `getFullPlayerData` also asks for the player's name.
    explicit ProfilePopup(User user, bool getFullPlayerData = false);

protected:
    void setUp() override;
    void initialize() override;
    void showElements() override;

private:
    void sfs_profileHandler(const ServerObject& reply);
    void addIdentity();
    void addIndicators();
    void addCloseButton();
    void addBody();
    void addAdminButtons();

    User user_;
    const bool getFullPlayerData_;
    const bool adminMode_;
    Handle request_;
    std::optional<ProfileData> playerData_;
};

} // namespace client
