#include "platform/net/CurlHttpClient.h"
#include "server/Host.h"
#include "server/web/AssetCatalog.h"
#include "support/ServerTest.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {
namespace {

using namespace platform;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// The server on real ports and a real file, and the real client library, on real time.
class Loopback : public testing::Test {
protected:
    ~Loopback() override { fs::remove_all(folder); }

    static fs::path makeFolder() {
        const fs::path folder = fs::temp_directory_path() / fmt::format("qorin-loopback-{}", getpid());
        fs::create_directories(folder);
        return folder;
    }

    void waitFor(const std::function<bool()>& done) {
        const std::int64_t giveUpAt = clock.millis() + 20'000;
        server::runUntil([&] { return done() || clock.millis() > giveUpAt; });
        EXPECT_TRUE(done());
    }

    HttpResponse get(const std::string& path) {
        base::Object owner;
        std::optional<HttpResponse> response;
        http.fetch(owner, {fmt::format("http://127.0.0.1:{}{}", settings.httpPort, path)},
                   [&](HttpResponse answer) { response = answer; });
        waitFor([&] { return response.has_value(); });
        return response.value_or(HttpResponse());
    }

    ServerConfig fetchConfig() {
        std::ofstream(folder / "config.xml") << get("/configs/config.php?id=x&server=y&version=1&r=2").body;
        return ServerConfig::load(folder / "config.xml").value();
    }

    void playOver(const ServerConfig& config) {
        ASSERT_TRUE(player.open(config));
        EXPECT_FALSE(player.login({-1}).getText("password").empty());
        EXPECT_EQ(player.code(SFSCommands::PREFS, {{"k", 4}, {"v", "fa_IR"}}), 0);

        // What was acknowledged is in the file, with the server still running.
        const ServerValue stored = server::Database(folder / "qorin.sqlite").value("SELECT record FROM accounts");
        EXPECT_THAT(stored.toString(), HasSubstr("fa_IR"));

        const ServerObject large{{"t", std::string(1 << 20, 'x')}};
        host.server().sessions().push(player.id, "large", large);
        waitFor([&] { return !player.received("large").empty(); });
        EXPECT_TRUE(player.last("large") == large);

        host.server().sessions().find(player.id)->close("the test is over");
        waitFor([&] { return player.lostBecause.has_value(); });
    }

    const fs::path folder = makeFolder();
    base::SystemClock clock;
    base::Scheduler scheduler{clock};
    base::Scheduler::Scope scope{scheduler};
    server::Database database{folder / "qorin.sqlite"};
    server::Host host{{.port = 0, .httpPort = 0, .httpRequestDeadline = 2s}, database, LocalServer::assets()};
    const server::Settings& settings = host.server().settings();

    Sockets sockets{scheduler};
    CurlHttpClient http{scheduler};
    TestPlayer player{sockets, http, [this](const auto& done) { waitFor(done); }};
};

TEST_F(Loopback, AGamePlaysOverTheSocket) {
    ServerConfig config = fetchConfig();
    config.useBlueBox = false;
    playOver(config);
}

TEST_F(Loopback, AGameFallsBackToTheTunnel) {
    ServerConfig config = fetchConfig();
    config.port = Sockets(scheduler).listen("127.0.0.1", 0, {});
    config.blueBoxPollingRate = 5;
    playOver(config);
}

TEST_F(Loopback, APeerThatStopsReadingIsDropped) {
    // Its events go to a scheduler that nobody runs, so it never reads on.
    base::Scheduler stalled(clock);
    Sockets stalledSockets(stalled);
    const auto link = stalledSockets.dial("127.0.0.1", settings.port);
    waitFor([&] { return host.server().sessions().count() == 1; });
    link->send(
        Frame{FrameKind::Login,
              {{"user", "-1"}, {"password", ""}, {"zone", "qorin"}, {"params", ServerObject{{"appver", 1'000'000}}}}}
            .encode());
    waitFor([&] { return host.server().sessions().isOnline(10001); });

    for (int i = 0; i < 32; ++i)
        host.server().sessions().push(10001, "flood", {{"t", std::string(1 << 20, 'x')}});
    waitFor([&] { return host.server().sessions().count() == 0; });
}

std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

TEST_F(Loopback, OnlyListedAssetsAreServed) {
    EXPECT_THAT(get("/assets/script-data.lua?r=0.5").body, testing::Not(testing::IsEmpty()));
    // The event thread only finds the file, which the listener then sends a part at a time.
    const server::WebResponse found = server::WebService(host.server()).handle({"/assets/gui-0.atf"});
    EXPECT_TRUE(found.body.empty());
    EXPECT_EQ(get("/assets/gui-0.atf").body, contentsOf(found.file));
    for (const char* path : {"/assets/", "/assets/%2e%2e%2fapp%2ficon.png", "/assets//etc/passwd",
                             "/assets/initial/script-data.lua", "/tunnel"})
        EXPECT_EQ(get(path).status, 404) << path;
}

/// A connection from a loopback address that has sent `request`. With a receive buffer given, it is made as small
/// as it may be.
class RawClient {
public:
    RawClient(const std::string& from, int port, std::string_view request, int receiveBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        if (receiveBuffer > 0)
            setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        isSent_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  ::send(socket_, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    }
    ~RawClient() { close(socket_); }
    RawClient(RawClient&& other) noexcept : socket_(std::exchange(other.socket_, -1)), isSent_(other.isSent_) {}

    bool isSent() const { return isSent_; }

    /// Sends more of the request, if the connection takes it at once.
    void send(std::string_view more) const { ::send(socket_, more.data(), more.size(), MSG_DONTWAIT | MSG_NOSIGNAL); }

    /// Whether the server has sent something, or ended the connection, within `wait`.
    bool hasAnswered(std::chrono::milliseconds wait) const {
        pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
        return poll(&entry, 1, static_cast<int>(wait.count())) > 0;
    }

    /// All that the server sends until it ends the connection, or nothing when it has not ended it within a few
    /// seconds.
    std::optional<std::string> untilEnded() const {
        const timeval wait{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string all;
        char bytes[4096];
        for (;;) {
            const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
            if (got == 0 || (got < 0 && errno == ECONNRESET))
                return all;
            if (got < 0)
                return std::nullopt;
            all.append(bytes, static_cast<std::size_t>(got));
        }
    }

    /// The first bytes of the answer, or nothing when none came within a few seconds.
    std::string answer() const {
        const timeval wait{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char bytes[64] = {};
        const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
        return std::string(bytes, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    }

private:
    int socket_;
    bool isSent_ = false;
};

TEST_F(Loopback, SlowReadersLeaveTheServiceToOthers) {
    // As many readers as one address may have, each asking for the largest file and then taking none of it.
    std::vector<RawClient> readers;
    for (int i = 0; i < settings.httpConnectionsPerAddress; ++i) {
        readers.emplace_back("127.0.0.2", settings.httpPort, "GET /assets/gui-0.atf HTTP/1.1\r\n\r\n", 1);
        ASSERT_TRUE(readers.back().isSent());
    }

    // Another client is answered at once, from the event thread and from a file.
    EXPECT_EQ(fetchConfig().port, settings.port);
    EXPECT_EQ(get("/assets/script-data.lua").body, contentsOf(LocalServer::assets().file("script-data.lua")));
    // Meanwhile every slow reader still holds its connection, so that the address has no more.
    EXPECT_THAT(RawClient("127.0.0.2", settings.httpPort, "GET /configs/config.php HTTP/1.1\r\n\r\n").answer(),
                testing::StartsWith("HTTP/1.1 503"));
}

TEST_F(Loopback, HeldBodiesLeaveTheServiceToOthers) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point opened = Clock::now();
    const std::string head = "POST /tunnel HTTP/1.1\r\nHost: x\r\n";
    // More bodies that trickle in chunks than there are threads that answer, and as many that stop short.
    std::vector<RawClient> chunked;
    std::vector<RawClient> stalled;
    for (int i = 0; i < 20; ++i) {
        chunked.emplace_back("127.0.0.2", settings.httpPort, head + "Transfer-Encoding: chunked\r\n\r\n1\r\nx\r\n");
        stalled.emplace_back("127.0.0.2", settings.httpPort, head + "Content-Length: 10\r\n\r\nabc");
    }
    // And lengths that cannot be waited for.
    const std::pair<std::string_view, std::string_view> refusals[] = {
        {"Content-Length: 1073741824", "HTTP/1.1 413 "},
        {"Content-Length: 123456789012345678901234567890", "HTTP/1.1 413 "},
        {"Content-Length: -5", "HTTP/1.1 400 "},
        {"Content-Length: 5x", "HTTP/1.1 400 "},
    };
    std::vector<RawClient> refused;
    for (const auto& [length, _] : refusals)
        refused.emplace_back("127.0.0.2", settings.httpPort, fmt::format("{}{}\r\n\r\n", head, length));

    // Another address asks for the configuration while the chunks go on coming, and this thread is the event thread.
    RawClient other("127.0.0.1", settings.httpPort, "GET /configs/config.php HTTP/1.1\r\n\r\n");
    while (!other.hasAnswered(50ms) && Clock::now() < opened + 3 * settings.httpRequestDeadline) {
        scheduler.runDue();
        for (const RawClient& client : chunked)
            client.send("1\r\nx\r\n");
    }
    // Before the deadline of any held request could have freed a thread for it.
    EXPECT_LT(Clock::now() - opened, settings.httpRequestDeadline);
    EXPECT_THAT(other.answer(), testing::StartsWith("HTTP/1.1 200 "));

    // Those that cannot be waited for are answered at once, and ended.
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THAT(refused[i].untilEnded().value_or("not ended"), testing::StartsWith(refusals[i].second))
            << refusals[i].first;
    for (const RawClient& client : chunked)
        EXPECT_THAT(client.untilEnded().value_or("not ended"), testing::StartsWith("HTTP/1.1 411 "));
    EXPECT_LT(Clock::now() - opened, settings.httpRequestDeadline);
    // A body that stops short holds its own connection until its deadline.
    for (const RawClient& client : stalled)
        EXPECT_EQ(client.untilEnded(), "");
    EXPECT_GE(Clock::now() - opened, settings.httpRequestDeadline);
}

/// Connections from a loopback address that each send a request line and then a byte at a time, opened again as soon
/// as the server ends them, for a bounded number of rounds or until told to stop.
class Trickler {
public:
    static constexpr int ROUNDS = 60;

    /// A connection that ends well before the request deadline was turned away.
    Trickler(int port, std::chrono::milliseconds deadline, std::string address, int connections)
        : port_(port), soon_(deadline * 3 / 4), address_(std::move(address)), connections_(connections),
          thread_([this] { run(); }) {}
    ~Trickler() {
        stop = true;
        thread_.join();
    }

    std::atomic<bool> stop = false;
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    std::atomic<int> turnedAway = 0;
    /// Ended by the server later, at their deadline.
    std::atomic<int> dropped = 0;

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        int socket = -1;
        Clock::time_point openedAt;
    };

    Connection open() const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, address_.c_str(), &address.sin_addr);
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        const std::string_view line = "GET /configs/config.php HTTP/1.1\r\n";
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            send(socket, line.data(), line.size(), MSG_NOSIGNAL) < 0) {
            close(socket);
            return {};
        }
        return {socket, Clock::now()};
    }

    /// Whether the server has ended it: with an answer, with a reset, or with no more than the end of the stream.
    static bool isEnded(int socket) {
        char reply[64] = {};
        const ssize_t got = recv(socket, reply, sizeof reply - 1, MSG_DONTWAIT);
        return got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || send(socket, "X", 1, MSG_NOSIGNAL) < 0;
    }

    void run() {
        std::vector<Connection> connections;
        for (int i = 0; i < connections_; ++i)
            connections.push_back(open());
        started = true;
        for (int round = 0; round < ROUNDS && !stop; ++round) {
            std::this_thread::sleep_for(250ms);
            for (Connection& connection : connections) {
                if (connection.socket >= 0 && !isEnded(connection.socket))
                    continue;
                if (connection.socket >= 0) {
                    (Clock::now() - connection.openedAt < soon_ ? turnedAway : dropped) += 1;
                    close(connection.socket);
                }
                connection = open();
            }
        }
        for (const Connection& connection : connections)
            if (connection.socket >= 0)
                close(connection.socket);
        finished = true;
    }

    int port_;
    Clock::duration soon_;
    std::string address_;
    int connections_;
    std::thread thread_;
};

TEST_F(Loopback, SlowRequestsLeaveTheServiceToOthers) {
    constexpr int SLOW = 40;
    Trickler trickler(settings.httpPort, settings.httpRequestDeadline, "127.0.0.1", SLOW);
    waitFor([&] { return trickler.started.load(); });
    ServerConfig config = fetchConfig();
    EXPECT_EQ(config.port, settings.port);
    // Answered, from the same address, while every slow connection was still at it.
    EXPECT_FALSE(trickler.finished);

    // They are dropped at their deadline, however many bytes they have sent.
    waitFor([&] { return trickler.dropped >= SLOW || trickler.finished; });
    EXPECT_FALSE(trickler.finished);
    EXPECT_EQ(trickler.turnedAway, 0);
}

TEST_F(Loopback, AnAddressHoldsOnlyItsShareOfConnections) {
    const int share = settings.httpConnectionsPerAddress;
    Trickler trickler(settings.httpPort, settings.httpRequestDeadline, "127.0.0.2", share + 16);
    waitFor([&] { return trickler.turnedAway >= 16 || trickler.finished; });
    EXPECT_FALSE(trickler.finished);
    EXPECT_EQ(get("/configs/config.php").status, 200);
}

/// While it lives, this process may open only `free` descriptors more than it has now.
class DescriptorLimit {
public:
    explicit DescriptorLimit(int free) {
        getrlimit(RLIMIT_NOFILE, &previous_);
        // A new descriptor takes the lowest number that is free, and the listing holds one open itself.
        const auto open = std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()) - 1;
        const rlimit lowered{.rlim_cur = static_cast<rlim_t>(open + free), .rlim_max = previous_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &previous_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    rlimit previous_{};
};

/// Another process, which opens connections from a loopback address until it has `count` or one fails, and holds
/// them while it lives. It only makes system calls, as a child of a process with threads must.
class Flood {
public:
    Flood(const char* from, int port, int count) {
        int ready[2];
        int hold[2];
        if (pipe(ready) != 0 || pipe(hold) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            close(hold[1]);
            rlimit all{};
            getrlimit(RLIMIT_NOFILE, &all);
            all.rlim_cur = all.rlim_max;
            setrlimit(RLIMIT_NOFILE, &all);
            int made = 0;
            while (made < count && connectFrom(from, port))
                ++made;
            [[maybe_unused]] const ssize_t told = write(ready[1], &made, sizeof made);
            char until = 0;
            [[maybe_unused]] const ssize_t held = read(hold[0], &until, 1);
            _exit(0);
        }
        close(ready[1]);
        close(hold[0]);
        hold_ = hold[1];
        if (read(ready[0], &made, sizeof made) != sizeof made)
            made = 0;
        close(ready[0]);
    }
    ~Flood() {
        close(hold_);
        if (child_ > 0)
            waitpid(child_, nullptr, 0);
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    int made = 0;

private:
    static bool connectFrom(const char* from, int port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        const timeval patience{.tv_sec = 1, .tv_usec = 0};
        setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        return socket >= 0 && connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    pid_t child_ = -1;
    int hold_ = -1;
};

TEST_F(Loopback, AnAddressHoldsOnlyItsShareOfTheGamePort) {
    // Another process opens more connections than this one has descriptors left.
    constexpr int FREE = 256;
    const DescriptorLimit limit(FREE);
    const int share = settings.connectionsPerAddress;
    const Flood flood("127.0.0.2", settings.port, FREE + share);
    ASSERT_EQ(flood.made, FREE + share);

    ServerConfig config = fetchConfig();
    config.useBlueBox = false;
    ASSERT_TRUE(player.open(config));
    EXPECT_FALSE(player.login({-1}).getText("password").empty());
    EXPECT_EQ(host.server().sessions().count(), share + 1);
}

TEST_F(Loopback, APortInUseGivesAClearMessage) {
    for (const server::Settings& second : {server::Settings{.port = settings.port, .httpPort = 0},
                                           server::Settings{.port = 0, .httpPort = settings.httpPort}})
        EXPECT_THAT([&] { server::Host(second, database, LocalServer::assets()); },
                    testing::ThrowsMessage<std::runtime_error>(
                        HasSubstr(fmt::format("port {}: Address already in use", second.port + second.httpPort))));
}

} // namespace
} // namespace tests
