#pragma once

#include "server/web/WebService.h"

#include <chrono>

namespace server {

/// The HTTP port. Its threads do the waiting, and hand each request to the scheduler that was current when it was made.
///
/// A few threads read the requests, so a client that sends slowly must not keep them: the head and body of a request
/// have one deadline for all their bytes, and one address holds only a few connections at a time.
class HttpListener {
public:
    struct Limits {
        std::chrono::milliseconds requestDeadline;
        int connectionsPerAddress;
    };

    /// Throws `std::runtime_error` when the address cannot be had. With port 0 the system chooses one.
    HttpListener(const std::string& address, int port, WebService& service, Limits limits);
    ~HttpListener();

    int port() const { return port_; }

private:
    struct Engine;
    base::Ref<Engine> engine_;
    int port_;
};

} // namespace server
