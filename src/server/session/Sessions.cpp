/*
 * Owns the connections and finds a logged-in player's session by id. While holding is on, frames
 * queue up in order, and releasing them ends the hold. The player map has plain pointers, so a
 * session must be unbound before it is removed.
 */
#include "server/session/Sessions.h"

#include <utility>

namespace server {

using platform::FrameKind;

Session* Sessions::find(int playerId) const {
    const auto found = players_.find(playerId);
    return found == players_.end() ? nullptr : found->second;
}

void Sessions::push(int playerId, std::string_view command, ServerObject params) {
    if (Session* session = find(playerId))
        session->push(command, std::move(params));
}

Session& Sessions::open(base::Ref<platform::Link> link) {
    return *all_.emplace_back(std::make_shared<Session>(*this, ++opened_, std::move(link)));
}

void Sessions::bind(Session& session, int playerId) {
    // An older session of the same player must be unbound before this, because its later unbind
    // would erase the new entry.
    session.playerId_ = playerId;
    players_[playerId] = &session;
}

void Sessions::unbind(Session& session) {
    players_.erase(std::exchange(session.playerId_, 0));
}

void Sessions::remove(Session& session) {
    std::erase(all_, session.shared_from_this());
}

void Sessions::deliver(const base::Ref<platform::FrameChannel>& channel, platform::Frame frame) {
    if (holding_)
        held_.emplace_back(channel, std::move(frame));
    else
        channel->send(frame);
}

void Sessions::releaseFrames(Release release) {
    holding_ = false;
    // Responses and login replies that are not released here are dropped for good, since the queue
    // is emptied either way.
    for (const auto& [channel, frame] : std::exchange(held_, {}))
        if (release == Release::All || (frame.kind != FrameKind::Response && frame.kind != FrameKind::LoginReply))
            channel->send(frame);
}

} // namespace server
