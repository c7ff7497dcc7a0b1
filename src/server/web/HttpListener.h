#pragma once

#include "server/web/WebService.h"

namespace server {

/// The HTTP port. Its threads do the waiting, and hand each request to the scheduler that was current when it was made.
class HttpListener {
public:
    /// Throws `std::runtime_error` when the address cannot be had. With port 0 the system chooses one.
    HttpListener(const std::string& address, int port, WebService& service);
    ~HttpListener();

    int port() const { return port_; }

private:
    struct Engine;
    base::Ref<Engine> engine_;
    int port_;
};

} // namespace server
