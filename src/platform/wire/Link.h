#pragma once

#include "base/EventDispatcher.h"

namespace platform {

/// One end of an ordered stream of bytes: a socket, the HTTP tunnel, or a pipe inside a test.
///
/// A link that was dialled sends "open" once it stands. Any link sends "data" with a `std::string_view`, and "close"
/// with the reason as a `std::string` when it fails or the peer leaves. No event comes from inside `send`.
/// `dispose` closes the link without an event.
class Link : public base::EventDispatcher {
public:
    static constexpr std::string_view DATA = "data";
    /// A peer that leaves more than this unread is dropped.
    static constexpr std::size_t MAX_UNSENT_BYTES = 8 << 20;

    virtual void send(std::string bytes) = 0;

protected:
    void closed(std::string reason);
    /// Closes on the next turn of the loop, because the peer has stopped reading.
    void overflowed();
};

/// Opens connections to a game server's socket port.
class Dialer {
public:
    virtual ~Dialer() = default;
    virtual base::Ref<Link> dial(const std::string& host, int port) = 0;
};

} // namespace platform
