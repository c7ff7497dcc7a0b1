/*
 * Carries finished answers out to their clients' sockets. An answer handed to add is sent on the
 * caller's thread if it has no file and fits at once; otherwise it crosses the Handover to the
 * thread in run, which polls the sockets and gives each ready one a turn in writeSome. The Writing
 * keeps the progress, so a turn resumes where the last one stopped. Each answer leaves through
 * end, which closes its descriptors and reports the peer.
 */
#include "server/web/AnswerWriter.h"

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

/// What one client may be given in one turn, so that a fast reader of a large file does not hold up the others.
constexpr std::size_t SHARE_OF_A_TURN = 1 << 20;
/// Of the writer's thread, above the rest of the process.
constexpr int NICENESS = 10;

// Reads errno, so it must follow the failed call directly. An interrupted call counts as a full
// socket, since a later turn tries again.
bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

AnswerWriter::AnswerWriter(std::chrono::milliseconds stall, std::function<void(const std::string&)> ended)
    : stall_(stall), ended_(std::move(ended)) {
    thread_ = std::thread([this] { run(); });
}

AnswerWriter::~AnswerWriter() {
    incoming_.stop();
    thread_.join();
}

void AnswerWriter::add(Answer answer) {
    // send is told not to wait by a flag on each call, but sendfile has no such flag and would
    // block the thread.
    fcntl(answer.socket, F_SETFL, fcntl(answer.socket, F_GETFL) | O_NONBLOCK);
    Writing writing{.answer = std::move(answer), .lastTaken = Clock::now()};
    // An answer without a file nearly always fits in the socket at once, and then goes without the writer.
    if (writing.answer.file < 0 && writeSome(writing) != Step::Waiting)
        return end(writing);
    incoming_.put(std::move(writing));
}

AnswerWriter::Step AnswerWriter::writeSome(Writing& writing) {
    const Answer& answer = writing.answer;
    std::size_t given = 0;
    while (writing.bytesSent < answer.bytes.size() && given < SHARE_OF_A_TURN) {
        const ssize_t sent = send(answer.socket, answer.bytes.data() + writing.bytesSent,
                                  answer.bytes.size() - writing.bytesSent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0)
            return wouldBlock() ? Step::Waiting : Step::Failed;
        writing.bytesSent += static_cast<std::size_t>(sent);
        given += static_cast<std::size_t>(sent);
    }
    // The file cannot overtake the bytes: the loop above ends early only once the share is used
    // up, and then this one does not start. The same test keeps the subtraction below from
    // wrapping, since one send may exceed the share.
    while (answer.file >= 0 && static_cast<std::size_t>(writing.fileSent) < answer.fileSize &&
           given < SHARE_OF_A_TURN) {
        // After a head of 300 bytes, a large file may get 1048576 - 300 = 1048276 bytes in this
        // turn.
        const std::size_t left = answer.fileSize - static_cast<std::size_t>(writing.fileSent);
        const ssize_t sent =
            sendfile(answer.socket, answer.file, &writing.fileSent, std::min(left, SHARE_OF_A_TURN - given));
        // A file that has become shorter ends the answer too soon, which the client sees by its length.
        if (sent == 0)
            return Step::Failed;
        if (sent < 0)
            return wouldBlock() ? Step::Waiting : Step::Failed;
        given += static_cast<std::size_t>(sent);
    }
    if (given > 0)
        writing.lastTaken = Clock::now();
    const bool whole = writing.bytesSent == answer.bytes.size() &&
                       (answer.file < 0 || static_cast<std::size_t>(writing.fileSent) == answer.fileSize);
    return whole ? Step::Done : Step::Waiting;
}

// Must run once for each answer, as a second close could hit a descriptor number in use again.
// From add it runs on the caller's thread, and so does ended_.
void AnswerWriter::end(const Writing& writing) {
    const Answer& answer = writing.answer;
    if (answer.file >= 0)
        close(answer.file);
    shutdown(answer.socket, SHUT_RDWR);
    close(answer.socket);
    ended_(answer.peer);
}

void AnswerWriter::run() {
    // Downloads yield the processor to the game.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NICENESS);
    std::vector<Writing> writing;
    std::vector<pollfd> watched;
    for (;;) {
        if (!incoming_.takeInto(writing))
            break;

        // The pipe takes slot 0, so the socket of writing[index] is watched[index + 1].
        watched.assign(1, incoming_.pipe().watch());
        Clock::time_point soonest = Clock::now() + std::chrono::seconds(1);
        for (const Writing& each : writing) {
            watched.push_back({.fd = each.answer.socket, .events = POLLOUT, .revents = 0});
            soonest = std::min(soonest, each.lastTaken + stall_);
        }
        if (!incoming_.pipe().poll(watched, soonest))
            break;
        const Clock::time_point now = Clock::now();
        std::vector<Writing> still;
        for (std::size_t index = 0; index < writing.size(); ++index) {
            Writing& each = writing[index];
            const short events = watched[index + 1].revents;
            Step step = Step::Waiting;
            if ((events & (POLLERR | POLLNVAL)) != 0)
                step = Step::Failed;
            else if (events != 0)
                step = writeSome(each);
            // now was read before the writes, so a lastTaken set in this round gives a span of
            // zero or less, not a stall.
            if (step != Step::Waiting || now - each.lastTaken >= stall_)
                end(each);
            else
                still.push_back(std::move(each));
        }
        writing = std::move(still);
    }
    // Catches answers put since the last take, so that their sockets are closed too.
    incoming_.takeInto(writing);
    for (const Writing& each : writing)
        end(each);
}

} // namespace server
