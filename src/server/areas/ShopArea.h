#pragma once

#include "server/Area.h"

namespace server {

/// The shop, the book slots and the stars chest.
///
/// A client learns of its items at the login only, so that is when offers are renewed; until then those that it shows
/// are honoured, run out or not. Nothing is billed: what costs real money is simply granted.
class ShopArea final : public Area {
public:
    explicit ShopArea(Server& server);

    void onLogin(Session& session, Account& account, ServerObject& reply) override;

private:
    ServerObject exchange(const Request& request);
};

} // namespace server
