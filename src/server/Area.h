#pragma once

#include "base/Object.h"
#include "server/Request.h"

namespace server {

class Accounts;
class Database;
class Server;

/// Who may send a command.
enum class Access { Player, Admin };

/// The commands of one part of the game. Its constructor creates its tables and calls `handle`; Areas.cpp lists it.
///
/// Handlers, hooks and timers each run in a transaction: the accounts that they touch are saved, and what they send
/// leaves only after the commit. Memory is not rolled back, so check first and change afterwards. Between two
/// transactions hold ids, not references to accounts or sessions.
class Area : public base::Object {
public:
    explicit Area(Server& server) : server_(server) {}

    /// The player is online from here on. The player record is added to `reply` afterwards, as the hooks leave it.
    virtual void onLogin(Session& /*session*/, Account& /*account*/, ServerObject& /*reply*/) {}
    /// The player has logged out or lost the connection, and has left all rooms.
    virtual void onLogout(int /*playerId*/) {}
    /// The account's record has changed in this transaction.
    virtual void onAccountChanged(Account& /*account*/) {}
    /// The battles' area tells all areas when a battle begins and when it is decided; spectators are not listed.
    virtual void onBattleStarted(int /*battleId*/, const std::vector<int>& /*playerIds*/) {}
    virtual void onBattleEnded(int /*battleId*/, const std::vector<int>& /*playerIds*/) {}

    /// Timers whose callbacks run in a transaction.
    base::Handle after(base::Seconds delay, std::function<void()> callback);
    base::Handle every(base::Seconds interval, std::function<void()> callback);

protected:
    /// What a handler returns is the reply. One that returns nothing answers by itself, later or not at all.
    template <class Self, class Result>
    void handle(std::string_view command, Result (Self::*handler)(const Request&), Access access = Access::Player) {
        addHandler(command, access, [self = static_cast<Self*>(this), handler](const Request& request) {
            if constexpr (std::is_void_v<Result>)
                (self->*handler)(request);
            else
                request.reply((self->*handler)(request));
        });
    }

    Server& server() const { return server_; }
    Database& database() const;
    Accounts& accounts() const;
    /// The server's time since 1970, in seconds as the rules take it, and in milliseconds.
    int now() const;
    std::int64_t nowMillis() const;

private:
    void addHandler(std::string_view command, Access access, std::function<void(const Request&)> handler);

    Server& server_;
};

/// Makes every area of the game, in the order in which their hooks run.
void addAreas(Server& server);

} // namespace server
