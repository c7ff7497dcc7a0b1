/*
 * Answers HTTP requests by their path: those with a body concern the tunnel, those without one ask
 * for the configuration or an asset, and the rest get a 404. A POST to "/tunnel" creates a link,
 * hands it to the server and returns a token. Later POSTs to "/tunnel/" plus that token deliver
 * bytes to the link and carry back what the server has sent meanwhile. The map refers to tunnels
 * only weakly, so an ended tunnel is answered like an unknown token.
 */
#include "server/web/WebService.h"

#include "server/Server.h"
#include "server/store/Secrets.h"
#include "server/web/AssetCatalog.h"

#include <utility>

#include <fmt/core.h>

namespace server {
namespace {

constexpr int TOKEN_LENGTH = 32;
const WebResponse NOT_FOUND{404, "Not found\n", "text/plain"};

// "/assets/a/b.png" after "/assets/" gives "a/b.png". A path equal to the prefix gives an empty
// name, not `nullopt`.
std::optional<std::string> nameAfter(std::string_view prefix, const std::string& path) {
    return path.starts_with(prefix) ? std::optional(path.substr(prefix.size())) : std::nullopt;
}

} // namespace

/// The server's end of a tunnel: what it sends waits for the client's next exchange.
class WebService::Tunnel final : public platform::Link {
public:
    void send(std::string bytes) override {
        // Counts only what no exchange has collected yet; exactly `MAX_UNSENT_BYTES` still fits.
        if (waiting_.size() + bytes.size() > MAX_UNSENT_BYTES)
            return overflowed();
        waiting_ += bytes;
    }

    std::string exchange(std::string_view bytes) {
        // An empty body merely collects. Otherwise the bytes are dispatched first, so that
        // whatever is sent during the dispatch leaves with this same response.
        if (!bytes.empty())
            dispatch(DATA, bytes);
        return std::exchange(waiting_, {});
    }

private:
    std::string waiting_;
};

WebResponse WebService::handle(const WebRequest& request) {
    if (request.body) {
        if (const auto token = nameAfter("/tunnel/", request.path))
            return exchange(*token, *request.body);
        return request.path == "/tunnel" ? openTunnel() : NOT_FOUND;
    }
    if (request.path == "/configs/config.php")
        return {.body = configuration(), .contentType = "application/xml"};
    if (const auto name = nameAfter("/assets/", request.path); name && server_.assets().contains(*name))
        return {.file = server_.assets().file(*name)};
    return NOT_FOUND;
}

std::string WebService::configuration() const {
    const Settings& settings = server_.settings();
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
    <ip>{}</ip>
    <port>{}</port>
    <zone>{}</zone>
    <debug>false</debug>
    <httpPort>{}</httpPort>
    <useBlueBox>true</useBlueBox>
    <blueBoxPollingRate>500</blueBoxPollingRate>
</config>
)",
                       settings.publicHost, settings.port, settings.zone, settings.httpPort);
}

WebResponse WebService::openTunnel() {
    // Entries of ended tunnels stay until the next tunnel opens and this sweep drops them.
    std::erase_if(tunnels_, [](const auto& entry) { return entry.second.expired(); });
    const auto tunnel = base::make<Tunnel>();
    const std::string token = randomCode(TOKEN_LENGTH);
    tunnels_[token] = tunnel;
    // Until the server takes its own reference, the local `tunnel` is the only one that keeps the
    // link alive.
    server_.accept(tunnel);
    return {.body = token, .contentType = "text/plain"};
}

WebResponse WebService::exchange(const std::string& token, const std::string& bytes) {
    const auto found = tunnels_.find(token);
    // The locked reference keeps the tunnel alive to the end of the exchange, even if the dispatch
    // makes its owner let go.
    const auto tunnel = found == tunnels_.end() ? nullptr : found->second.lock();
    return tunnel ? WebResponse{.body = tunnel->exchange(bytes)} : NOT_FOUND;
}

} // namespace server
