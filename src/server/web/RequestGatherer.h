#pragma once

#include "server/web/Handover.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace server {

/// Reads the head and the body of HTTP requests on one thread of its own, so that a client that sends slowly keeps no
/// thread that answers requests. A request goes on once it has come whole, with all of its body; one whose deadline
/// passes first is closed. One whose body cannot be waited for is answered here at once, and closed.
class RequestGatherer {
public:
    using Clock = std::chrono::steady_clock;

    struct Request {
        int socket;
        /// The client's address.
        std::string peer;
        Clock::time_point deadline;
        /// What has come so far: at hand-over, the head and all of the body that its length gives, which is none
        /// without one.
        std::string bytes;
    };

    /// Where a request stands by the bytes that have come of it.
    struct Progress {
        enum class State { Coming, Whole, Refused };
        State state;
        /// The status that a refused request is answered with.
        int status = 0;
        /// How many of the bytes a whole request takes: its head and its body. Any that follow are left unread.
        std::size_t size = 0;
        bool operator==(const Progress&) const = default;
    };

    /// `ready` takes over the socket of a whole request, and `dropped` hears of one that was closed; both are called
    /// on the gatherer's thread.
    RequestGatherer(std::function<void(Request)> ready, std::function<void(const std::string& peer)> dropped);
    /// Closes the connections that are still coming in.
    ~RequestGatherer();

    void add(int socket, std::string peer, Clock::time_point deadline);

    /// A request is whole once its head and the body that its Content-Length gives have come. A body sent in chunks is
    /// refused, since no client of this port sends one, and so is a length that is unreadable, negative, given twice
    /// or longer than `maxBodyBytes`, and a head that is too long.
    static Progress progress(std::string_view bytes, std::size_t maxBodyBytes);

private:
    struct Coming {
        Request request;
        /// Once answered with a refusal, the connection is read for a moment more, since closing it on unread bytes
        /// would reset it and could lose the answer.
        bool isRefused = false;
        std::size_t bytesIgnored = 0;
    };

    void run();
    void refuse(Coming& coming, int status);
    void drop(const Request& request);

    std::function<void(Request)> ready_;
    std::function<void(const std::string&)> dropped_;
    Handover<Coming> incoming_;
    std::thread thread_;
};

} // namespace server
