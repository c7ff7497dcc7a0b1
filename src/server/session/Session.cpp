/*
 * Wraps a link in a frame channel and passes outgoing frames to the sessions object, which sends
 * them at once or holds them until the transaction's outcome is known.
 */
#include "server/session/Session.h"

#include "server/session/Room.h"
#include "server/session/Sessions.h"

#include <fmt/core.h>

namespace server {

using platform::Frame;

Session::Session(Sessions& sessions, int number, base::Ref<platform::Link> link)
    : sessions_(sessions), number_(number),
      channel_(base::make<platform::FrameChannel>(std::move(link), Frame::MAX_CLIENT_BYTES, MAX_PARTIAL_BEATS)) {}

// Held frames may also refer to the channel, so dropping this reference alone need not end it.
Session::~Session() {
    channel_->dispose();
}

std::string Session::label() const {
    return isLoggedIn() ? fmt::format("Connection {} of player {}", number_, playerId_)
                        : fmt::format("Connection {}", number_);
}

void Session::push(std::string_view command, ServerObject params, const Room* room) {
    Frame frame{platform::FrameKind::Response};
    frame.body.put("cmd", command).put("params", std::move(params));
    if (room)
        frame.body.put("room", room->id());
    send(std::move(frame));
}

void Session::send(Frame frame) {
    sessions_.deliver(channel_, std::move(frame));
}

void Session::close(std::string reason) {
    // Closing at once would overtake the frames still held, so the close is queued on the channel
    // instead.
    if (sessions_.isHolding())
        channel_->after({}, [&channel = *channel_, reason = std::move(reason)] { channel.close(reason); });
    else
        channel_->close(std::move(reason));
}

} // namespace server
