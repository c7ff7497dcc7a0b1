#pragma once

#include "server/web/Handover.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace server {

/// Writes HTTP answers on one thread of its own, each as fast as its client takes it, so that a client that reads
/// slowly keeps no thread that answers requests. A file goes from the system's cache to the socket a part at a time,
/// and is never read whole into memory. An answer of which the client takes nothing for `stall` is closed. The thread
/// runs at a lower priority than the rest of the process, so that downloads yield the processor to the game.
class AnswerWriter {
public:
    using Clock = std::chrono::steady_clock;

    struct Answer {
        int socket;
        /// The client's address.
        std::string peer;
        /// The head, and the body unless a file follows it.
        std::string bytes;
        /// An open file that follows the bytes, or -1. The writer closes it.
        int file = -1;
        std::size_t fileSize = 0;
    };

    /// `ended` hears of every answer that was written whole or closed; it is called on the writer's thread.
    AnswerWriter(std::chrono::milliseconds stall, std::function<void(const std::string& peer)> ended);
    /// Closes the answers that are still being written.
    ~AnswerWriter();

    /// Takes over the socket and the file. What the socket takes at once goes on the caller's thread.
    void add(Answer answer);

private:
    struct Writing {
        Answer answer;
        std::size_t bytesSent = 0;
        off_t fileSent = 0;
        Clock::time_point lastTaken;
    };
    enum class Step { Waiting, Done, Failed };

    void run();
    /// Sends what the socket takes now, up to a share that leaves the other clients their turn.
    static Step writeSome(Writing& writing);
    void end(const Writing& writing);

    std::chrono::milliseconds stall_;
    std::function<void(const std::string&)> ended_;
    Handover<Writing> incoming_;
    std::thread thread_;
};

} // namespace server
