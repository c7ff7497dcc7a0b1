#pragma once

#include "server/Records.h"

namespace server {

class Account;
class Server;
class Session;

/// One attempt to log in.
class Login {
public:
    /// `frame` is the body of a login frame.
    Login(Server& server, Session& session, const ServerObject& frame);

    /// Sends the login reply, or throws a `Refusal` with one of the `LoginErrors`. The session is logged in only if
    /// the reply lets the client play: not after "umt", "exists", a ban of the login or a version that is too old.
    void run();
    void refuse(int code);

private:
    /// The id that name and password prove; none for a device without an account.
    std::optional<int> authenticate() const;
    ServerObject decide(std::optional<int> id);
    ServerObject admit(Account& account, ServerObject reply);

    Server& server_;
    Session& session_;
    const ServerObject& frame_;
    const ServerObject& params_;
};

} // namespace server
