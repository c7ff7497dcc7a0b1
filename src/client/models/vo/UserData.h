#pragma once

#include "client/Run.h"

#include <optional>

namespace client {

class UserPrefs;

/// What the device remembers of its account. All else about the player comes with the login reply.
class UserData final : public base::Object, public Singleton<UserData> {
public:
    /// The server then issues an account, or offers the one that it knows this device by.
    static constexpr int NO_ACCOUNT = -1;
    /// The player has declined that offer, so the server issues a new account.
    static constexpr int DECLINED = -2;

    struct Account {
        int id = NO_ACCOUNT;
        std::string password;
    };

    /// Without a stored record the fields keep their values.
    void load();
    /// When the disk refuses, the fields serve for the rest of the run, and each `load` tries again.
    void save();
    /// Erases the stored record; the fields keep their values.
    void clear();
    /// Sets the id and the password, and saves.
    void adopt(Account account);

    int id = NO_ACCOUNT;
    std::string password;
    /// The server time up to which the clan chat counts as read.
    int lastLobbeyMessageTime = 0;
    /// Made by the first load.
    base::Ref<UserPrefs> prefs;

    /// An account that the next login tries in place of the stored one, which it replaces only if it is let in.
    std::optional<Account> candidate;

private:
    void onDispose() override;

    bool unsaved_ = false;
};

} // namespace client
