#pragma once

#include "server/web/Handover.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// Reads the head and the body of HTTP requests on one thread of its own, so that a client that sends slowly keeps no
/// thread that answers requests. A request goes on once it has come whole; one whose deadline passes first is closed.
class RequestGatherer {
public:
    using Clock = std::chrono::steady_clock;

    struct Request {
        int socket;
        /// The client's address.
        std::string peer;
        Clock::time_point deadline;
        /// What has come so far: at hand-over, the head and as much of the body as its length says.
        std::string bytes;
    };

    /// `ready` takes over the socket of a whole request, and `dropped` hears of one that was closed; both are called
    /// on the gatherer's thread.
    RequestGatherer(std::function<void(Request)> ready, std::function<void(const std::string& peer)> dropped);
    /// Closes the connections that are still coming in.
    ~RequestGatherer();

    void add(int socket, std::string peer, Clock::time_point deadline);

    /// Whether these bytes hold a whole request, or at least all that needs waiting for: a body that is sent in chunks,
    /// or one longer than `maxBodyBytes`, is left to the reader of the request, and so is a head that is too long.
    static bool isWhole(const std::string& bytes, std::size_t maxBodyBytes);

private:
    void run();
    void drop(const Request& request);

    std::function<void(Request)> ready_;
    std::function<void(const std::string&)> dropped_;
    Handover<Request> incoming_;
    std::thread thread_;
};

} // namespace server
