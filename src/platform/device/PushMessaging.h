#pragma once

#include "base/EventDispatcher.h"

namespace platform {

/// A service through which a server reaches the device while the app is closed.
class PushMessaging : public base::EventDispatcher {
public:
    static constexpr std::string_view TOKEN_REFRESHED = "tokenRefreshed";

    /// False when the device lacks what the service needs; throws on an error of the service itself.
    virtual bool start() = 0;
    /// The device's address with the service; empty while it has none.
    virtual std::string token() const = 0;
};

} // namespace platform
