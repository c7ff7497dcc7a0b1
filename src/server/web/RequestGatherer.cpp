/*
 * Collects HTTP requests from many sockets on one thread and sorts them into whole, refused and
 * dropped. A connection passed to add crosses the Handover to run, which polls, appends what came
 * and has progress judge all the bytes from the start again. A whole request leaves through ready_
 * along with its socket. A refused one is answered by refuse and stays in the list until drop
 * closes it, as it does those that end or run out of time.
 */
#include "server/web/RequestGatherer.h"

#include "base/Text.h"
#include "platform/wire/Frame.h"

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

namespace server {
namespace {

using Progress = RequestGatherer::Progress;

/// A longer head is refused.
constexpr std::size_t MAX_HEAD_BYTES = 16 << 10;
/// How long, and for how many bytes, a refused request is still read.
constexpr std::chrono::seconds LINGER{1};
constexpr std::size_t MAX_IGNORED_BYTES = 64 << 10;

std::string_view reasonOf(int status) {
    switch (status) {
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Bad Request";
    }
}

/// The value of a Content-Length field, which is digits alone; one too long to count is as good as too long.
Progress lengthOf(std::string_view value, std::size_t maxBodyBytes, std::size_t& length) {
    if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
        return {Progress::State::Refused, 400};
    length = 0;
    for (const char digit : value) {
        // The limit is tested after each digit, so that a long row of digits cannot overflow: with
        // a limit of 1000, "12345" is refused at 1234.
        length = length * 10 + static_cast<std::size_t>(digit - '0');
        if (length > maxBodyBytes)
            return {Progress::State::Refused, 413};
    }
    return {Progress::State::Coming};
}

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
    incoming_.put({.request = {socket, std::move(peer), deadline, {}}});
}

Progress RequestGatherer::progress(std::string_view bytes, std::size_t maxBodyBytes) {
    const std::size_t end = bytes.find("\r\n\r\n");
    // Until the blank line comes, all the bytes count as head; afterwards only those up to and
    // including it, so that a body which came along does not count against the 16384.
    if ((end == std::string_view::npos ? bytes.size() : end + 4) > MAX_HEAD_BYTES)
        return {Progress::State::Refused, 431};
    if (end == std::string_view::npos)
        return {Progress::State::Coming};

    std::optional<std::size_t> length;
    // The fields follow the request line, a line each.
    for (std::size_t at = bytes.find("\r\n") + 2; at < end + 2;) {
        // The last field's line break is the first half of the blank line, so at becomes end + 2
        // and the loop stops. A request line without fields starts there already.
        const std::size_t next = bytes.find("\r\n", at);
        const std::string_view field = bytes.substr(at, next - at);
        at = next + 2;
        const std::size_t colon = field.find(':');
        const std::string_view name = field.substr(0, colon);
        // A line without a name, or space before the colon, could be read as another field by another reader.
        if (colon == std::string_view::npos || name.empty() || name.find_first_of(" \t") != std::string_view::npos)
            return {Progress::State::Refused, 400};
        const std::string lowered = base::toLower(name);
        if (lowered == "transfer-encoding")
            return {Progress::State::Refused, 411};
        if (lowered != "content-length")
            continue;
        if (length)
            return {Progress::State::Refused, 400};
        // emplace marks the length as given even when it is 0, which is how a second field is
        // noticed.
        if (const Progress read = lengthOf(base::trim(field.substr(colon + 1)), maxBodyBytes, length.emplace());
            read.state == Progress::State::Refused)
            return read;
    }
    // With end at 53 and a Content-Length of 10, the request takes 53 + 4 + 10 = 67 bytes: 60 are
    // still Coming, and 70 are Whole with a size of 67.
    const std::size_t size = end + 4 + length.value_or(0);
    if (bytes.size() < size)
        return {Progress::State::Coming};
    return {Progress::State::Whole, 0, size};
}

void RequestGatherer::refuse(Coming& coming, int status) {
    const std::string answer =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, reasonOf(status));
    send(coming.request.socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // Only the sending side closes, so the client sees the end of the answer while run goes on
    // reading.
    shutdown(coming.request.socket, SHUT_WR);
    coming.isRefused = true;
    coming.request.bytes = {};
    // The deadline can only come nearer; a refusal gains no time.
    coming.request.deadline = std::min(coming.request.deadline, Clock::now() + LINGER);
}

void RequestGatherer::drop(const Request& request) {
    shutdown(request.socket, SHUT_RDWR);
    close(request.socket);
    dropped_(request.peer);
}

void RequestGatherer::run() {
    std::vector<Coming> waiting;
    std::vector<pollfd> watched;
    for (;;) {
        if (!incoming_.takeInto(waiting))
            break;

        watched.assign(1, incoming_.pipe().watch());
        Clock::time_point soonest = Clock::now() + std::chrono::seconds(1);
        for (const Coming& coming : waiting) {
            watched.push_back({.fd = coming.request.socket, .events = POLLIN, .revents = 0});
            soonest = std::min(soonest, coming.request.deadline);
        }
        if (!incoming_.pipe().poll(watched, soonest))
            break;
        const Clock::time_point now = Clock::now();
        std::vector<Coming> still;
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            Coming& coming = waiting[index];
            Request& request = coming.request;
            bool ended = false;
            Progress judged{Progress::State::Coming};
            if (watched[index + 1].revents != 0) {
                char buffer[4096];
                const ssize_t got = recv(request.socket, buffer, sizeof buffer, MSG_DONTWAIT);
                // A client that closes its sending side before the request is whole gives 0 here
                // and is dropped.
                ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
                // Bytes after a refusal are counted and thrown away, not judged, or the client
                // could be refused again.
                if (got > 0 && coming.isRefused)
                    coming.bytesIgnored += static_cast<std::size_t>(got);
                else if (got > 0)
                    judged = progress(request.bytes.append(buffer, static_cast<std::size_t>(got)),
                                      platform::Frame::MAX_CLIENT_BYTES);
            }
            // This comes before the deadline test, so a request completed in this round goes on
            // even if its time has just run out.
            if (judged.state == Progress::State::Whole) {
                request.bytes.resize(judged.size);
                // The socket goes with the request; leaving it out of still keeps it from being
                // closed here as well.
                ready_(std::move(request));
                continue;
            }
            if (judged.state == Progress::State::Refused)
                refuse(coming, judged.status);
            else if (ended || now >= request.deadline || coming.bytesIgnored > MAX_IGNORED_BYTES) {
                drop(request);
                continue;
            }
            still.push_back(std::move(coming));
        }
        waiting = std::move(still);
    }
    // Takes what was put since the last take, so that those sockets are closed and their peers
    // reported.
    incoming_.takeInto(waiting);
    for (const Coming& coming : waiting)
        drop(coming.request);
}

} // namespace server
