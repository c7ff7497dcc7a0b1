#pragma once

#include "server/Server.h"

namespace tests {

struct Credentials {
    int id = 0;
    std::string password;
};

/// Describes an account in any state: `account().wins(1).gems(50).openingBook(111, 52)`. It starts as a new guest's.
class AccountBuilder {
public:
    using Step = std::function<void(server::Server&, server::Account&)>;

    AccountBuilder& id(int id);
    /// Adds the id to `core::Player::administrators`, which a `LocalServer` empties when it goes.
    AccountBuilder& admin();
    AccountBuilder& name(std::string name);
    /// The device that the account last played on.
    AccountBuilder& device(std::string udid);
    /// Past every tutorial: six wins, the last tutorial step, 100 points and a name of its own.
    AccountBuilder& veteran();

    AccountBuilder& resource(int type, int amount);
    AccountBuilder& xp(int amount);
    AccountBuilder& points(int amount);
    AccountBuilder& coins(int amount);
    AccountBuilder& gems(int amount);
    AccountBuilder& tickets(int amount);
    /// As many battles, all of them won.
    AccountBuilder& wins(int count);
    AccountBuilder& card(int type, int level, int copies = 1);
    AccountBuilder& pref(int key, std::string value);
    AccountBuilder& tutorStep(int step);
    AccountBuilder& locale(std::string locale);

    /// A book in a battle slot (111 to 114).
    AccountBuilder& waitingBook(int slot, int book);
    AccountBuilder& openingBook(int slot, int book, std::chrono::seconds left = std::chrono::hours(1));
    AccountBuilder& readyBook(int slot, int book);

    AccountBuilder& banned(int mode, std::chrono::seconds length = std::chrono::hours(24),
                           std::string message = "Mind your words.");
    /// Anything else, in the server's transaction.
    AccountBuilder& with(Step step);

    Credentials build(server::Server& server) const;

private:
    AccountBuilder& book(int slot, int book, std::optional<std::chrono::seconds> left);

    std::optional<int> id_;
    std::vector<Step> steps_;
};

inline AccountBuilder account() {
    return {};
}

} // namespace tests
