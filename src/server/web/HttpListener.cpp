#include "server/web/HttpListener.h"

#include "base/Scheduler.h"
#include "base/Trace.h"
#include "platform/wire/Frame.h"

#include <condition_variable>
#include <cstring>
#include <thread>

#include <httplib.h>

namespace server {

struct HttpListener::Engine : std::enable_shared_from_this<Engine> {
    explicit Engine(WebService& service) : service(service) {}

    WebService& service;
    base::Scheduler& scheduler = base::Scheduler::current();
    httplib::Server http;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable answered;
    bool stopping = false;

    /// Runs on one of the library's threads, which waits here for the event thread.
    void serve(WebRequest request, httplib::Response& out) {
        const auto answer = std::make_shared<std::optional<WebResponse>>();
        scheduler.post([engine = weak_from_this(), request = std::move(request), answer] {
            if (const auto alive = engine.lock())
                alive->answer(request, *answer);
        });

        std::unique_lock lock(mutex);
        answered.wait(lock, [&] { return *answer || stopping; });
        WebResponse response = std::move(*answer).value_or(WebResponse{.status = 503});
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

HttpListener::HttpListener(const std::string& address, int port, WebService& service)
    : engine_(std::make_shared<Engine>(service)), port_(port) {
    httplib::Server& http = engine_->http;
    // The library's default would share a port that is in use, rather than fail.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An idle connection would hold one of the few threads while other downloads wait.
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(platform::Frame::MAX_CLIENT_BYTES);

    Engine* engine = engine_.get();
    http.Get(".*", [engine](const httplib::Request& in, httplib::Response& out) { engine->serve({in.path}, out); });
    // Reading the body here bounds one that comes in chunks too, and keeps it from being parsed as a form.
    http.Post(".*", [engine](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, std::size_t size) {
            return body.append(data, size).size() <= platform::Frame::MAX_CLIENT_BYTES;
        };
        if (!in.is_multipart_form_data() && read(append))
            engine->serve({in.path, std::move(body)}, out);
        else
            out.status = 400;
    });

    if (port == 0)
        port_ = http.bind_to_any_port(address);
    else if (!http.bind_to_port(address, port))
        port_ = -1;
    if (port_ < 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}, port {}: {}", address, port, std::strerror(errno)));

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
}

} // namespace server
