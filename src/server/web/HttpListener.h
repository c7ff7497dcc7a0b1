#pragma once

#include "server/web/WebService.h"

#include <chrono>

namespace server {

/// The HTTP port. Its threads do the waiting, and hand each request to the scheduler that was current when it was made.
///
/// A client that sends slowly keeps no thread: one thread gathers every request's head and body, which have one
/// deadline for all their bytes, and only whole requests reach the threads that answer, which read nothing more from
/// the client. A body that cannot be waited for is refused by the gatherer. One address holds a bounded number of
/// connections at a time.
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
