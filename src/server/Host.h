#pragma once

#include "platform/wire/Sockets.h"
#include "server/Server.h"
#include "server/web/HttpListener.h"

namespace server {

/// The server on its two real ports. A port of 0 in the settings is replaced by the one that the system chose.
class Host {
public:
    /// Throws `std::runtime_error`, with a message for the operator, when a port cannot be had.
    Host(const Settings& settings, Database& database, const AssetCatalog& assets);

    Server& server() { return server_; }

private:
    platform::Sockets sockets_;
    Server server_;
    WebService web_;
    HttpListener http_;
};

/// Runs the current scheduler on real time, sleeping while nothing is due, until `done` holds.
void runUntil(const std::function<bool()>& done);

} // namespace server
