#include "server/web/HttpListener.h"

#include "base/Scheduler.h"
#include "base/Trace.h"
#include "platform/wire/Frame.h"
#include "server/web/AnswerWriter.h"
#include "server/web/RequestGatherer.h"

#include <condition_variable>
#include <cstring>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <httplib.h>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// How long an answer may wait for a peer that takes none of it; a download as a whole may take longer.
constexpr std::chrono::milliseconds WRITE_STALL{5000};
/// Taking a connection in is quick; answering may wait for the event thread, but never for the client.
constexpr std::size_t TAKING_THREADS = 2;
constexpr std::size_t ANSWERING_THREADS = 16;

/// How long, and for how many bytes, a connection that is turned away is still read.
constexpr std::chrono::milliseconds LINGER{20};
constexpr std::size_t MAX_LINGER_BYTES = 64 << 10;

const std::string_view TURNED_AWAY =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

std::string addressOf(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = address.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    inet_ntop(address.ss_family, raw, text, sizeof text);
    return text;
}

int portOf(const sockaddr_storage& address) {
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

/// Waits until the socket is ready, or the time is up.
bool waitFor(int socket, short events, Clock::time_point until) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd entry{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&entry, 1, static_cast<int>(left));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

/// The file that the answer being made on this thread sends after its head, or -1.
thread_local int answeringFile = -1;
thread_local std::size_t answeringFileSize = 0;

/// One connection, of which the answering thread reads only what was gathered of it, so that it never waits for the
/// client. What is written to it is kept for the writer of answers.
class GatheredStream final : public httplib::Stream {
public:
    explicit GatheredStream(int socket, std::string gathered = {}) : socket_(socket), gathered_(std::move(gathered)) {}

    bool is_readable() const override { return readFrom_ < gathered_.size(); }
    bool is_writable() const override { return true; }

    /// Past what was gathered, the request has ended.
    ssize_t read(char* bytes, size_t size) override {
        const std::size_t given = gathered_.copy(bytes, size, readFrom_);
        readFrom_ += given;
        return static_cast<ssize_t>(given);
    }

    ssize_t write(const char* bytes, size_t size) override {
        written_.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    std::string takeWritten() { return std::move(written_); }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            ip = addressOf(address), port = portOf(address);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            ip = addressOf(address), port = portOf(address);
    }

    socket_t socket() const override { return socket_; }

private:
    int socket_;
    std::string gathered_;
    std::size_t readFrom_ = 0;
    std::string written_;
};

/// The library's server with our own reading and writing of each connection: one request each, under the limits. The
/// library's threads only take connections in; the gatherer waits for their requests, our own threads make the
/// answers, and the writer waits for their clients to take them.
class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(HttpListener::Limits limits) : limits_(limits) {
        new_task_queue = [] { return new httplib::ThreadPool(TAKING_THREADS); };
        const auto release = [this](const std::string& peer) { this->release(peer); };
        writer_.emplace(WRITE_STALL, release);
        gatherer_.emplace([this](RequestGatherer::Request request) { answer(std::move(request)); }, release);
    }
    ~BoundedServer() override { stopAnswering(); }

    /// Once the library has stopped taking connections in. Requests and answers still on their way are closed.
    void stopAnswering() {
        gatherer_.reset();
        if (!std::exchange(answerersStopped_, true))
            answerers_.shutdown();
        writer_.reset();
    }

    /// The library listens with a queue of five, which a burst of connections overflows, so that the next client
    /// waits a second or more for its connection to be taken.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    /// Hands the connection to the gatherer, which owns it from then on.
    bool process_and_close_socket(socket_t socket) override {
        std::string peer;
        int port = 0;
        const Clock::time_point deadline = Clock::now() + limits_.requestDeadline;
        GatheredStream(socket).get_remote_ip_and_port(peer, port);
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (admit(peer)) {
            gatherer_->add(socket, peer, deadline);
            return true;
        }
        turnAway(socket);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return false;
    }

    void answer(RequestGatherer::Request request) {
        answerers_.enqueue([this, request = std::move(request)]() mutable {
            GatheredStream stream(request.socket, std::move(request.bytes));
            bool closed = false;
            process_request(stream, true, closed, nullptr);
            writer_->add({.socket = request.socket,
                          .peer = std::move(request.peer),
                          .bytes = stream.takeWritten(),
                          .file = std::exchange(answeringFile, -1),
                          .fileSize = answeringFileSize});
        });
    }

    /// Answers at once, then reads for a moment what the peer sends, because closing on unread bytes would reset the
    /// connection, and the answer could be lost with it.
    static void turnAway(int socket) {
        send(socket, TURNED_AWAY.data(), TURNED_AWAY.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        shutdown(socket, SHUT_WR);
        const auto until = Clock::now() + LINGER;
        char unread[4096];
        for (std::size_t read = 0; read < MAX_LINGER_BYTES && waitFor(socket, POLLIN, until);) {
            const ssize_t got = recv(socket, unread, sizeof unread, MSG_DONTWAIT);
            if (got <= 0)
                return;
            read += static_cast<std::size_t>(got);
        }
    }

    bool admit(const std::string& peer) {
        const std::lock_guard lock(mutex_);
        int& held = connections_[peer];
        if (held >= limits_.connectionsPerAddress)
            return false;
        ++held;
        return true;
    }

    void release(const std::string& peer) {
        const std::lock_guard lock(mutex_);
        if (--connections_[peer] <= 0)
            connections_.erase(peer);
    }

    HttpListener::Limits limits_;
    std::mutex mutex_;
    std::map<std::string, int> connections_;
    httplib::ThreadPool answerers_{ANSWERING_THREADS};
    bool answerersStopped_ = false;
    std::optional<AnswerWriter> writer_;
    std::optional<RequestGatherer> gatherer_;
};

/// Opens the file for the writer of answers, and says how long it is. A HEAD request is given the length alone.
bool attachFile(const std::filesystem::path& path, const httplib::Request& in, httplib::Response& out) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat found {};
    if (file < 0 || fstat(file, &found) != 0 || !S_ISREG(found.st_mode)) {
        if (file >= 0)
            close(file);
        return false;
    }
    out.set_header("Content-Length", std::to_string(found.st_size));
    if (in.method == "HEAD") {
        close(file);
        return true;
    }
    answeringFile = file;
    answeringFileSize = static_cast<std::size_t>(found.st_size);
    return true;
}

} // namespace

struct HttpListener::Engine : std::enable_shared_from_this<Engine> {
    Engine(WebService& service, Limits limits) : service(service), http(limits) {}

    WebService& service;
    base::Scheduler& scheduler = base::Scheduler::current();
    BoundedServer http;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable answered;
    bool stopping = false;

    /// Runs on one of the answering threads, which waits here for the event thread. A file is opened here, off it.
    void serve(WebRequest request, const httplib::Request& in, httplib::Response& out) {
        const auto answer = std::make_shared<std::optional<WebResponse>>();
        scheduler.post([engine = weak_from_this(), request = std::move(request), answer] {
            if (const auto alive = engine.lock())
                alive->answer(request, *answer);
        });

        std::unique_lock lock(mutex);
        answered.wait(lock, [&] { return *answer || stopping; });
        WebResponse response = std::move(*answer).value_or(WebResponse{.status = 503});
        lock.unlock();
        if (!response.file.empty() && !attachFile(response.file, in, out))
            response = {.status = 500};
        out.status = response.status;
        out.set_header("Content-Type", response.contentType);
        out.body = std::move(response.body);
    }

    void answer(const WebRequest& request, std::optional<WebResponse>& slot) {
        WebResponse response{.status = 500};
        base::guarded([&] { response = service.handle(request); });
        const std::lock_guard lock(mutex);
        slot = std::move(response);
        answered.notify_all();
    }
};

HttpListener::HttpListener(const std::string& address, int port, WebService& service, Limits limits)
    : engine_(std::make_shared<Engine>(service, limits)), port_(port) {
    httplib::Server& http = engine_->http;
    // The library's default would share a port that is in use, rather than fail.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_payload_max_length(platform::Frame::MAX_CLIENT_BYTES);

    Engine* engine = engine_.get();
    http.Get(".*", [engine](const httplib::Request& in, httplib::Response& out) { engine->serve({in.path}, in, out); });
    // The gatherer has bounded the body already; reading it here keeps it from being parsed as a form.
    http.Post(".*", [engine](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, std::size_t size) {
            return body.append(data, size).size() <= platform::Frame::MAX_CLIENT_BYTES;
        };
        if (!in.is_multipart_form_data() && read(append))
            engine->serve({in.path, std::move(body)}, in, out);
        else
            out.status = 400;
    });

    if (port == 0)
        port_ = http.bind_to_any_port(address);
    else if (!http.bind_to_port(address, port))
        port_ = -1;
    if (port_ < 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}, port {}: {}", address, port, std::strerror(errno)));
    engine_->http.widenBacklog();

    engine_->thread = std::thread([&http] { http.listen_after_bind(); });
    // Until it runs, the library would ignore a stop.
    while (!http.is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    {
        const std::lock_guard lock(engine_->mutex);
        engine_->stopping = true;
    }
    engine_->answered.notify_all();
    engine_->http.stop();
    engine_->thread.join();
    engine_->http.stopAnswering();
}

} // namespace server
