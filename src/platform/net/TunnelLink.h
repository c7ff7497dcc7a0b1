#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/ServerConfig.h"
#include "platform/wire/Link.h"

namespace platform {

/// A link over HTTP, for networks that block the socket port. One exchange is under way at a time: it takes what
/// was sent meanwhile to the server and brings back what waits there. An idle tunnel polls.
class TunnelLink final : public Link {
public:
    TunnelLink(HttpClient& http, const ServerConfig& config);

    void send(std::string bytes) override;

private:
    void opened(const HttpResponse& response);
    void exchange();
    void exchanged(const HttpResponse& response);

    HttpClient& http_;
    /// Ends in the tunnel's secret token once it is open.
    std::string url_;
    std::chrono::milliseconds pollingRate_;
    std::string unsent_;
    /// Active exactly while the tunnel is open and idle.
    base::Handle nextPoll_;
};

} // namespace platform
