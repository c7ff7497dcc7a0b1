#pragma once

#include "base/Object.h"

namespace platform {
class ServerObject;
} // namespace platform

namespace client {

class ConfirmToast;

/// Tells the player, on whichever screen, that a buddy or a clan mate wants a battle, and carries the answer.
class FriendlyBattleFlow final : public base::Object {
public:
    /// The "bs" of a "buddyBattle" record.
    enum State { ASKED = 0, STARTED = 1, CANCELLED = 3, ABSENT = 4 };

    /// The friendly mode of a battle between buddies.
    static constexpr int BUDDY_MODE = 2;

    void invokeBuddyBattle(int buddyId);

private:
    void setUp() override;
    void loadingManager_loadedHandler();
    void sfs_buddyBattleHandler(const platform::ServerObject& record);
    void showRequest(const platform::ServerObject& record);

    base::Weak<ConfirmToast> battleconfirmToast_;
};

} // namespace client
