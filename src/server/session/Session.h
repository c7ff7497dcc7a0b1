#pragma once

#include "platform/wire/FrameChannel.h"
#include "server/Records.h"

namespace server {

class Room;
class Sessions;

/// One client's connection, and who has logged in on it.
class Session : public std::enable_shared_from_this<Session> {
public:
    /// Beats of the channel, five seconds each, within which a frame that has begun must end.
    static constexpr int MAX_PARTIAL_BEATS = 2;

    Session(Sessions& sessions, int number, base::Ref<platform::Link> link);
    ~Session();

    bool isLoggedIn() const { return playerId_ != 0; }
    /// Whether a login has come on this connection, let in or not.
    bool hasTriedLogin() const { return triedLogin_; }
    void noteLoginTried() { triedLogin_ = true; }
    /// 0 until the login.
    int playerId() const { return playerId_; }
    /// How the log names the session.
    std::string label() const;

    /// Sends an extension response, asked for or not.
    void push(std::string_view command, ServerObject params, const Room* room = nullptr);
    void send(platform::Frame frame);
    /// Ends the connection once the running transaction is over.
    void close(std::string reason);

    platform::FrameChannel& channel() { return *channel_; }

private:
    friend class Sessions;

    Sessions& sessions_;
    int number_;
    base::Ref<platform::FrameChannel> channel_;
    int playerId_ = 0;
    bool triedLogin_ = false;
};

} // namespace server
