/*
 * Uses a local socket name, made from the user and the storage folder, as a lock and a mailbox.
 * The process that binds the name holds the folder; another one fails to bind, connects in
 * `handOver` and sends its arguments as one message. `listen` starts the holder's thread, which
 * accepts such connections in turn and passes the arguments on.
 */
#include "platform/runtime/SingleInstance.h"

#include "base/Text.h"
#include "platform/wire/Digest.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t MAX_MESSAGE_BYTES = 16 << 10;
constexpr int BACKLOG = 8;
// Callers are served one after another, so one that connects and stays silent holds up the rest
// for a second at most.
constexpr timeval READ_TIMEOUT{.tv_sec = 1};
/// Follows each argument.
constexpr std::string_view TERMINATOR("\0", 1);

/// A socket that `attach` has bound or connected to the name, or -1. The name is abstract: it leaves no file behind.
int openSocket(const std::string& name, int (*attach)(int, const sockaddr*, socklen_t)) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The first byte of the path stays zero, which is what makes the name abstract.
    name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    // This socket type keeps message boundaries, so a single `recv` takes what a single `send`
    // gave.
    const int socket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (socket < 0 || attach(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return socket;
    ::close(socket);
    return -1;
}

/// Anybody on the machine can reach an abstract name, so both ends check who the other is.
bool peerIsThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

SingleInstance::Arguments receive(int socket) {
    std::string message(MAX_MESSAGE_BYTES, '\0');
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &READ_TIMEOUT, sizeof READ_TIMEOUT);
    message.resize(std::max<ssize_t>(0, ::recv(socket, message.data(), message.size(), 0)));
    auto arguments = base::split(message, TERMINATOR);
    // The terminator also follows the last argument, so splitting "a\0b\0" leaves an empty piece
    // at the end.
    arguments.pop_back();
    return arguments;
}

} // namespace

// The canonical path gives one name to a folder that is reached through different spellings or
// links.
SingleInstance::SingleInstance(const std::filesystem::path& storage)
    : name_(fmt::format("instance-{}-{}", ::geteuid(), md5(std::filesystem::weakly_canonical(storage).string()))),
      socket_(openSocket(name_, ::bind)) {
    // Listening starts here so that a process that comes before `listen` is called can already
    // connect and wait in the queue.
    if (socket_ >= 0)
        ::listen(socket_, BACKLOG);
}

SingleInstance::~SingleInstance() {
    if (socket_ < 0)
        return;
    ::shutdown(socket_, SHUT_RDWR);
    // The shutdown has ended the thread's blocking accept. The socket is closed after the join, so
    // the thread cannot meet its number in use for something else.
    if (thread_.joinable())
        thread_.join();
    ::close(socket_);
}

bool SingleInstance::handOver(const Arguments& arguments) const {
    const int first = socket_ < 0 ? openSocket(name_, ::connect) : -1;
    if (first < 0)
        return false;
    std::string message;
    for (const std::string& argument : arguments)
        message.append(argument).append(TERMINATOR);
    // Without the flag, a holder that has just gone would end this process by SIGPIPE.
    const bool handed = peerIsThisUser(first) && ::send(first, message.data(), message.size(), MSG_NOSIGNAL) >= 0;
    ::close(first);
    return handed;
}

void SingleInstance::listen(std::function<void(Arguments)> onInvoke) {
    if (socket_ < 0)
        return;
    thread_ = std::thread([this, onInvoke = std::move(onInvoke)] {
        // An interrupted accept is tried again; any other failure, such as the shutdown, ends the
        // thread.
        for (int later; (later = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0 || errno == EINTR;) {
            if (later < 0)
                continue;
            if (peerIsThisUser(later))
                onInvoke(receive(later));
            ::close(later);
        }
    });
}

} // namespace platform
