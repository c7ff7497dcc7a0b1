#include "server/web/RequestGatherer.h"

#include "base/Text.h"
#include "platform/wire/Frame.h"

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

/// Longer heads are left for the reader of the request to refuse.
constexpr std::size_t MAX_HEAD_BYTES = 16 << 10;

} // namespace

RequestGatherer::RequestGatherer(std::function<void(Request)> ready, std::function<void(const std::string&)> dropped)
    : ready_(std::move(ready)), dropped_(std::move(dropped)) {
    thread_ = std::thread([this] { run(); });
}

RequestGatherer::~RequestGatherer() {
    incoming_.stop();
    thread_.join();
}

void RequestGatherer::add(int socket, std::string peer, Clock::time_point deadline) {
    incoming_.put({socket, std::move(peer), deadline, {}});
}

bool RequestGatherer::isWhole(const std::string& bytes, std::size_t maxBodyBytes) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string::npos)
        return bytes.size() > MAX_HEAD_BYTES;
    const std::string head = base::toLower(std::string_view(bytes).substr(0, end + 2));
    if (head.find("\r\ntransfer-encoding:") != std::string::npos)
        return true;
    const std::size_t field = head.find("\r\ncontent-length:");
    if (field == std::string::npos)
        return true;
    const std::size_t value = field + std::string_view("\r\ncontent-length:").size();
    const std::optional<int> length = base::parseInt(base::trim(head.substr(value, head.find("\r\n", value) - value)));
    if (!length || *length < 0 || static_cast<std::size_t>(*length) > maxBodyBytes)
        return true;
    return bytes.size() >= end + 4 + static_cast<std::size_t>(*length);
}

void RequestGatherer::drop(const Request& request) {
    shutdown(request.socket, SHUT_RDWR);
    close(request.socket);
    dropped_(request.peer);
}

void RequestGatherer::run() {
    std::vector<Request> waiting;
    std::vector<pollfd> watched;
    for (;;) {
        if (!incoming_.takeInto(waiting))
            break;

        watched.assign(1, incoming_.pipe().watch());
        Clock::time_point soonest = Clock::now() + std::chrono::seconds(1);
        for (const Request& request : waiting) {
            watched.push_back({.fd = request.socket, .events = POLLIN, .revents = 0});
            soonest = std::min(soonest, request.deadline);
        }
        if (!incoming_.pipe().poll(watched, soonest))
            break;
        const Clock::time_point now = Clock::now();
        std::vector<Request> still;
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            Request& request = waiting[index];
            bool ended = false;
            if (watched[index + 1].revents != 0) {
                char buffer[4096];
                const ssize_t got = recv(request.socket, buffer, sizeof buffer, MSG_DONTWAIT);
                ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
                if (got > 0)
                    request.bytes.append(buffer, static_cast<std::size_t>(got));
            }
            if (isWhole(request.bytes, platform::Frame::MAX_CLIENT_BYTES))
                ready_(std::move(request));
            else if (ended || now >= request.deadline)
                drop(request);
            else
                still.push_back(std::move(request));
        }
        waiting = std::move(still);
    }
    incoming_.takeInto(waiting);
    for (const Request& request : waiting)
        drop(request);
}

} // namespace server
