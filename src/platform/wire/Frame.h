#pragma once

#include "platform/wire/ServerObject.h"

namespace platform {

/// The numbers go over the wire. docs/protocol.md has the fields of each kind.
enum class FrameKind {
    Heartbeat = 0,

    // From the client.
    Login = 1,
    Logout = 2,
    Request = 3,
    LeaveRoom = 4,

    // From the server.
    LoginReply = 10,
    LoginError = 11,
    LoggedOut = 12,
    Response = 13,
    RoomJoined = 14,
    RoomLeft = 15,
    RoomChanged = 16,
    UserEntered = 17,
    UserExited = 18,
    BuddyChanged = 19,
    BuddyRemoved = 20,
};

/// The codes of a `LoginError` frame.
struct LoginErrors {
    static constexpr int UNKNOWN_ZONE = 1;
    static constexpr int UNKNOWN_ACCOUNT = 2;
    static constexpr int WRONG_PASSWORD = 3;
    static constexpr int ALREADY_LOGGED_IN = 6;
    static constexpr int FAILED = 101;
    static constexpr int VERSION_TOO_OLD = 110;
};

/// One message between client and server.
struct Frame {
    /// The most bytes that a frame from a client may have, and one from the server.
    static constexpr std::size_t MAX_CLIENT_BYTES = 64 << 10;
    static constexpr std::size_t MAX_SERVER_BYTES = 2 << 20;

    FrameKind kind = FrameKind::Heartbeat;
    ServerObject body;

    /// The frame as it is sent, its length in front.
    std::string encode() const;

    bool operator==(const Frame& other) const = default;
};

/// Cuts a stream of bytes into frames.
class FrameDecoder {
public:
    explicit FrameDecoder(std::size_t maxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

    void feed(std::string_view bytes);
    /// The next whole frame, whose body has the fields and types of its kind. Throws `ProtocolError` on anything
    /// else, after which the stream is of no further use.
    std::optional<Frame> next();
    /// Whether the stream stands in the middle of a frame.
    bool hasPartialFrame() const { return position_ < buffer_.size(); }

private:
    std::size_t maxFrameBytes_;
    std::string buffer_;
    std::size_t position_ = 0;
};

} // namespace platform
