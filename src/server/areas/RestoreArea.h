#pragma once

#include "server/Area.h"

namespace server {

/// Moves an account to another device by a code. A code is as good as a password, so only its digest is kept; it
/// expires, works once, and may be guessed at only a few times.
class RestoreArea final : public Area {
public:
    explicit RestoreArea(Server& server);

private:
    ServerObject restore(const Request& request);
    ServerObject issueCode(int playerId);
    ServerObject redeemCode(int playerId, std::string_view code);
};

} // namespace server
