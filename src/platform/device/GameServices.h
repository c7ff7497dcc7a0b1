#pragma once

#include "base/EventDispatcher.h"

namespace platform {

/// The platform's own accounts of players.
class GameServices : public base::EventDispatcher {
public:
    /// Its data is the `Player`.
    static constexpr std::string_view SIGN_IN_SUCCEEDED = "signInSucceeded";
    /// Its data is the message, a `std::string`.
    static constexpr std::string_view SIGN_IN_FAILED = "signInFailed";

    struct Player {
        std::string id;
        std::string displayName;
        std::string iconImageUrl;
    };

    virtual void initialize(bool showLogs) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isAuthenticated() const = 0;
    /// One of the two events follows.
    virtual void authenticate() = 0;
    virtual void signOut() = 0;
};

} // namespace platform
