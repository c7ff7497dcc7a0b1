#pragma once

#include "platform/net/HttpClient.h"
#include "platform/wire/Link.h"
#include "server/web/WebService.h"
#include "support/AccountBuilder.h"
#include "support/Faults.h"

namespace tests {

class Pipe;

/// The real server inside the test's process, on the current scheduler, with its database in memory and the baked
/// assets. It is also the network to it: give it to a client as its `Dialer` and its `HttpClient`, and every address
/// leads here.
class LocalServer final : public platform::Dialer, public platform::HttpClient {
public:
    explicit LocalServer(server::Settings settings = {});
    ~LocalServer() override;

    Faults faults;

    server::Server& server() { return *server_; }
    server::Settings& settings() { return server_->settings(); }

    Credentials create(const AccountBuilder& account) { return account.build(*server_); }
    /// The server's copy of a player, to compare with. Change it through `edit`.
    const core::Game& gameOf(int id);
    const core::Player& playerOf(int id);
    void edit(int id, const std::function<void(server::Account&)>& change);

    /// Ends the server without warning and starts another on the same database.
    void restart();
    void dropConnections();
    /// Sends a player a response that no handler made.
    void push(int id, std::string_view command, platform::ServerObject params);

    /// The parameters of the requests under this name that clients have sent over the socket, oldest first.
    std::vector<platform::ServerObject> requests(std::string_view command) const;
    /// The parameters of every login that clients have sent, oldest first.
    const std::vector<platform::ServerObject>& logins() const { return logins_; }
    /// Every address that was fetched, in order.
    const std::vector<std::string>& fetched() const { return fetched_; }
    /// Empties the three lists.
    void forget();

    base::Ref<platform::Link> dial(const std::string& host, int port) override;
    base::Handle fetch(base::Object& owner, platform::HttpRequest request, Callback onDone) override;

    /// The baked assets, read once for all tests.
    static const server::AssetCatalog& assets();

private:
    void start(server::Settings settings);
    std::optional<base::Seconds> routeUp(std::string_view bytes, Pipe& serverEnd, std::int64_t& lastArrival);
    std::optional<base::Seconds> routeDown(std::string_view bytes, std::int64_t& lastArrival) const;
    void tamperWith(std::string& bytes) const;
    base::Seconds travelTime(std::int64_t& lastArrival) const;
    platform::HttpResponse answer(const platform::HttpRequest& request);

    server::Database database_{":memory:"};
    std::unique_ptr<server::Server> server_;
    std::unique_ptr<server::WebService> web_;
    std::vector<base::Weak<Pipe>> pipes_;
    std::vector<platform::ServerObject> requests_;
    std::vector<platform::ServerObject> logins_;
    std::vector<std::string> fetched_;
    base::Object timers_;
};

} // namespace tests
