#pragma once

#include "client/Run.h"
#include "client/managers/BaseManager.h"

#include <optional>

namespace platform {
class ServerObject;
}

namespace client {

struct OAuthUser {
    std::string id;
    std::string name;
    std::string imageURL;
};

/// Links the player's account with their identity on the platform's game services, and offers to switch when that
/// identity belongs to another account.
class OAuthManager final : public BaseManager, public Singleton<OAuthManager> {
public:
    /// The server has answered the link.
    static constexpr std::string_view SINGIN = "signin";
    /// After `SINGIN`: the player stays with this account.
    static constexpr std::string_view AUTHENTICATE = "authenticate";
    /// Its data is a message, a `std::string`.
    static constexpr std::string_view FAILURE = "failure";

    /// Only `AUTH_41_GOOGLE` is served.
    void init(int accountType, bool showLogs = false);
    void signin();
    void signout();

    bool initialized() const;
    bool authenticated() const;

    int type = 0;
    /// The last player that the game services reported.
    std::optional<OAuthUser> user;
    base::Seconds signinTimeout{14};

private:
    bool isServed() const;
    void services_successHandler(base::Event& event);
    void services_errorHandler(base::Event& event);
    void oauth_responseHandler(const platform::ServerObject& reply);
    void offerAccount(const platform::ServerObject& reply);
    void reportFailure(std::string message);

    base::Handle timeout_;
    base::Handle reply_;
    bool failureReported_ = false;
};

} // namespace client
