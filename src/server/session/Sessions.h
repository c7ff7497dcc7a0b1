#pragma once

#include "server/session/Session.h"

#include <map>

namespace server {

/// All connections, of which a player has at most one, and the frames that wait for a commit.
class Sessions {
public:
    enum class Release { All, WithoutResponses };

    /// Null when the player is offline.
    Session* find(int playerId) const;
    bool isOnline(int playerId) const { return players_.contains(playerId); }
    /// Sends an extension response to the player, if online.
    void push(int playerId, std::string_view command, ServerObject params);
    /// How many connections there are, logged in or not.
    int count() const { return static_cast<int>(all_.size()); }

    Session& open(base::Ref<platform::Link> link);
    void bind(Session& session, int playerId);
    void unbind(Session& session);
    void remove(Session& session);

    void holdFrames() { holding_ = true; }
    bool isHolding() const { return holding_; }
    /// News of rooms goes out even after a failure, because rooms live in memory and are not rolled back.
    void releaseFrames(Release release);

private:
    friend class Session;
    void deliver(const base::Ref<platform::FrameChannel>& channel, platform::Frame frame);

    std::vector<base::Ref<Session>> all_;
    std::map<int, Session*> players_;
    int opened_ = 0;
    bool holding_ = false;
    std::vector<std::pair<base::Ref<platform::FrameChannel>, platform::Frame>> held_;
};

} // namespace server
