#pragma once

#include <chrono>
#include <vector>

#include <poll.h>

namespace server {

/// Wakes a thread that waits in poll: the thread puts `watch()` first among its sockets and waits in `poll`, and
/// another thread calls `wake()`.
class WakeUpPipe {
public:
    WakeUpPipe();
    ~WakeUpPipe();
    WakeUpPipe(const WakeUpPipe&) = delete;
    WakeUpPipe& operator=(const WakeUpPipe&) = delete;

    pollfd watch() const { return {.fd = ends_[0], .events = POLLIN, .revents = 0}; }
    void wake() const;
    /// Waits until one of the sockets is ready, the pipe is woken or the time has come; false if polling failed.
    bool poll(std::vector<pollfd>& watched, std::chrono::steady_clock::time_point until) const;

private:
    int ends_[2] = {-1, -1};
};

} // namespace server
