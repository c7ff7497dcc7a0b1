/*
 * Ties an area to its server: timer callbacks are wrapped in the server's transact, and the other
 * calls are passed straight on.
 */
#include "server/Area.h"

#include "server/Server.h"

namespace server {

base::Handle Area::after(base::Seconds delay, std::function<void()> callback) {
    // The base class is named because a plain call would find this method again and recurse
    // without end. The callback runs inside transact each time the timer fires.
    return Object::after(delay, [this, callback = std::move(callback)] { server_.transact(callback); });
}

base::Handle Area::every(base::Seconds interval, std::function<void()> callback) {
    return Object::every(interval, [this, callback = std::move(callback)] { server_.transact(callback); });
}

Database& Area::database() const {
    return server_.database();
}

Accounts& Area::accounts() const {
    return server_.accounts();
}

int Area::now() const {
    return server_.now();
}

std::int64_t Area::nowMillis() const {
    return server_.nowMillis();
}

void Area::addHandler(std::string_view command, Access access, std::function<void(const Request&)> handler) {
    server_.addHandler(command, {access, std::move(handler)});
}

} // namespace server
