/*
 * A non-blocking pipe carries wake-ups between threads: `wake` writes a byte, which makes the read
 * end ready and so ends the other thread's `poll`, and `poll` empties the pipe before it reports
 * success.
 */
#include "server/web/WakeUpPipe.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace server {

WakeUpPipe::WakeUpPipe() {
    if (pipe2(ends_, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe to wake a thread of the web port");
}

WakeUpPipe::~WakeUpPipe() {
    close(ends_[0]);
    close(ends_[1]);
}

void WakeUpPipe::wake() const {
    const char byte = 0;
    // A full pipe refuses the byte, but it is then readable anyway, so the wake-up is not lost.
    [[maybe_unused]] const ssize_t written = write(ends_[1], &byte, 1);
}

bool WakeUpPipe::poll(std::vector<pollfd>& watched, std::chrono::steady_clock::time_point until) const {
    // Rounded up: with 0.3 ms left it waits 1 ms instead of spinning on waits of 0 ms.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    if (::poll(watched.data(), watched.size(), static_cast<int>(std::max<long long>(wait, 0))) < 0 && errno != EINTR)
        return false;
    char drained[64];
    // Several wakes merge into one here. The loop ends because a read from the empty non-blocking
    // pipe fails instead of waiting.
    while (read(ends_[0], drained, sizeof drained) > 0) {
    }
    return true;
}

} // namespace server
