#pragma once

#include "server/Area.h"

namespace server {

/// Preferences, the link to a game-services identity, and the push token.
class AccountArea final : public Area {
public:
    explicit AccountArea(Server& server);

private:
    ServerObject prefs(const Request& request);
    ServerObject oauth(const Request& request);
    void registerPush(const Request& request);
};

} // namespace server
