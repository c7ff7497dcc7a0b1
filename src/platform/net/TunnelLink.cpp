/*
 * Carries bytes over successive HTTP requests. The first reply supplies the last part of the
 * address; after that, each finished exchange starts the next at once if bytes are waiting, or
 * else arms a timer for it. Sending appends to the shared buffer and cuts that timer short.
 */
#include "platform/net/TunnelLink.h"

#include "base/Text.h"
#include "platform/wire/Frame.h"

#include <fmt/core.h>

namespace platform {

TunnelLink::TunnelLink(HttpClient& http, const ServerConfig& config)
    : http_(http), pollingRate_(config.blueBoxPollingRate) {
    const bool isIPv6 = config.ip.find(':') != std::string::npos;
    url_ = fmt::format("http://{}:{}/tunnel", isIPv6 ? "[" + config.ip + "]" : config.ip, config.httpPort);
    http_.fetch(*this, {.url = url_, .body = ""}, [this](const HttpResponse& response) { opened(response); });
}

void TunnelLink::send(std::string bytes) {
    if (unsent_.size() + bytes.size() > MAX_UNSENT_BYTES)
        return overflowed();
    unsent_ += bytes;
    if (nextPoll_.isActive())
        exchange();
}

void TunnelLink::opened(const HttpResponse& response) {
    if (!response.ok())
        return closed(response.failure());
    url_ += "/" + base::percentEncode(response.body);
    // Under way before listeners hear of the opening, so what they send waits in the buffer for
    // the next exchange.
    exchange();
    dispatch(base::Event::OPEN);
}

void TunnelLink::exchange() {
    nextPoll_.cancel();
    std::string portion = unsent_.substr(0, Frame::MAX_CLIENT_BYTES);
    unsent_.erase(0, portion.size());
    http_.fetch(*this, {.url = url_, .body = std::move(portion)},
                [this](const HttpResponse& response) { exchanged(response); });
}

void TunnelLink::exchanged(const HttpResponse& response) {
    if (!response.ok())
        return closed(response.failure());
    if (unsent_.empty())
        nextPoll_ = after(pollingRate_, [this] { exchange(); });
    else
        exchange();
    // Comes last, when the next step is settled, so a listener's answer can cut the new wait
    // short.
    if (!response.body.empty())
        dispatch(DATA, std::string_view(response.body));
}

} // namespace platform
