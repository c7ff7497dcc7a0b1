#pragma once

#include "base/Clock.h"
#include "server/store/Account.h"

#include <functional>
#include <map>
#include <set>

namespace server {

class Database;
struct Settings;

/// What a client says of itself at the login.
struct Device {
    std::string udid;
    std::string model;
    std::string market;
    int appVersion = 0;
};

/// The accounts, their passwords and their devices.
///
/// Other areas may read the table `accounts`: its `name` and `points` follow the record at every commit, and it has
/// `invitation_code`, `app_version`, `market`, `device`, `sessions_count`, `created_at` and `last_login`.
class Accounts {
public:
    /// The sender of what administrators write to players. It has no record; players' ids lie above it.
    static constexpr int SUPPORT_ID = 10000;
    static constexpr std::string_view SUPPORT_NAME = "Admin";

    /// Whether the receiver of a password is sure to keep it, or may turn the account down.
    enum class Delivery { Certain, Offered };

    Accounts(Database& database, const base::Clock& clock, const Settings& settings);

    /// A guest with the starting values. Ids count up unless a free one is given.
    Account& create(std::optional<int> id = std::nullopt);
    /// The account, online or not, to be read or changed until the transaction ends; null when there is none.
    Account* find(int id);
    /// Like `find`, but refuses the command with "not found".
    Account& get(int id);

    /// The short text under which profiles show an id, and back.
    static std::string tagOf(int id);
    static std::optional<int> idOfTag(std::string_view tag);

    bool exists(int id) const;
    /// The name as of the last commit, without loading the account; empty when there is none.
    std::string nameOf(int id) const;
    /// Whether another account has this name, in any case of its Latin letters. The two built-in names count as taken.
    bool isNameTaken(std::string_view name, int exceptId) const;
    /// The account that last logged in from the device.
    std::optional<int> findByDevice(std::string_view udid) const;
    /// The digest of the device from which the account last logged in; empty if it gave no identity.
    std::string lastDeviceOf(int id) const;

    /// A further password; the earlier ones stay valid. Only its digest is kept.
    std::string issuePassword(int id, Delivery delivery = Delivery::Offered);
    bool checkPassword(int id, std::string_view password);
    /// Counts the session, and returns the login reply's "sessionsCount" and "invitationCode".
    ServerObject noteLogin(int id, const Device& device);

    /// The steps of a transaction: write what changed, then keep it, or load it anew after a rollback.
    void saveTouched(const std::function<void(Account&)>& onChanged);
    void keepTouched() { touched_.clear(); }
    void forgetTouched();

private:
    Account& keep(std::unique_ptr<core::Game> game, ServerObject saved);
    bool save(Account& account);

    Database& database_;
    const base::Clock& clock_;
    const Settings& settings_;
    std::map<int, Account> loaded_;
    std::set<int> touched_;
};

} // namespace server
