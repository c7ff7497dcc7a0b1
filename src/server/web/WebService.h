#pragma once

#include "base/Object.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace server {

class Server;

struct WebRequest {
    /// Decoded, and without the query.
    std::string path;
    /// A POST has a body, a GET none.
    std::optional<std::string> body;
};

struct WebResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    /// When given, the body is this file, which the listener reads and sends off the event thread.
    std::filesystem::path file;
};

/// What the server offers over HTTP: the configuration, the assets and the tunnel. Runs on the event thread.
class WebService {
public:
    explicit WebService(Server& server) : server_(server) {}

    WebResponse handle(const WebRequest& request);
    /// The "config.xml" that leads a client to this server.
    std::string configuration() const;

private:
    class Tunnel;

    WebResponse openTunnel();
    WebResponse exchange(const std::string& token, const std::string& bytes);

    Server& server_;
    /// By token. Each belongs to its session.
    std::map<std::string, base::Weak<Tunnel>> tunnels_;
};

} // namespace server
