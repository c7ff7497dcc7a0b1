/*
 * Keeps a session with a game server, first over a socket and, if the configuration allows it,
 * through an HTTP tunnel. An attempt ends in success, which wraps the link in a frame channel, or
 * in failure, which tries the next road or reports. Incoming frames then update the lists of rooms
 * and buddies before the matching event is announced, so listeners see the new state. All teardown
 * goes through close, which empties both lists.
 */
#include "platform/net/GameServerClient.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "platform/net/TunnelLink.h"
#include "platform/wire/FrameChannel.h"

#include <algorithm>
#include <utility>

namespace platform {

using base::Event;
using base::Ref;

namespace {

constexpr std::chrono::seconds CONNECT_TIMEOUT{5};

// Linear search for the first entry whose member equals the value; null if there is none.
template <class T, class Value, class Member>
Ref<T> findBy(const std::vector<Ref<T>>& list, Member T::*member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : *found;
}

} // namespace

GameServerClient::GameServerClient(Dialer& dialer, HttpClient& http)
    : dialer_(dialer), http_(http), errorMessages_{{LoginErrors::UNKNOWN_ZONE, "There is no zone {0}"},
                                                   {LoginErrors::UNKNOWN_ACCOUNT, "There is no account {0}"},
                                                   {LoginErrors::WRONG_PASSWORD, "Wrong password for account {0}"},
                                                   {LoginErrors::ALREADY_LOGGED_IN, "Already logged in as {0}"}} {}

GameServerClient::~GameServerClient() {
    close();
}

void GameServerClient::onDispose() {
    close();
    EventDispatcher::onDispose();
}

void GameServerClient::loadConfig(const std::filesystem::path& file) {
    // The file is read at once, while the outcome is announced from a step of its own, which gives
    // the caller time to add listeners.
    after({}, [this, config = ServerConfig::load(file)] {
        announce(config ? ServerEvent::CONFIG_LOAD_SUCCESS : ServerEvent::CONFIG_LOAD_FAILURE);
        // A listener of the announcement may have disposed of the client.
        if (config && !isDisposed())
            connect(*config);
    });
}

void GameServerClient::connect(ServerConfig config) {
    // Drops an earlier connection or attempt, so connecting again starts afresh.
    close();
    config_ = std::move(config);
    attempt(Road::Socket);
}

// Three things can settle an attempt: the link opens, it closes, or the timeout passes. The first
// to happen disarms the others, through attemptSucceeded or close.
void GameServerClient::attempt(Road road) {
    dialling_ = road == Road::Socket ? dialer_.dial(config_.ip, config_.port) : base::make<TunnelLink>(http_, config_);
    dialling_->on(Event::OPEN, this, &GameServerClient::attemptSucceeded);
    dialling_->on(Event::CLOSE, this, [this, road](Event& event) { attemptFailed(road, event.data<std::string>()); });
    pendingStep_ = after(CONNECT_TIMEOUT, [this, road] { attemptFailed(road, "timed out"); });
}

void GameServerClient::attemptSucceeded() {
    pendingStep_.cancel();
    // From here on a closing link means a lost connection, which the channel's handler reports,
    // and no longer a failed attempt.
    dialling_->off(Event::CLOSE, this);
    channel_ = base::make<FrameChannel>(std::move(dialling_), Frame::MAX_SERVER_BYTES);
    channel_->on(FrameChannel::FRAME, this, [this](Event& event) { receive(*event.data<Frame*>()); });
    channel_->on(Event::CLOSE, this, [this](Event& closing) {
        // Closing comes first, so listeners find a client without a channel or rooms and may
        // connect again straight away.
        close();
        announce(ServerEvent::CONNECTION_LOST, [&](ServerEvent& event) { event.reason = closing.data<std::string>(); });
    });
    announce(ServerEvent::CONNECTION, [](ServerEvent& event) { event.success = true; });
}

void GameServerClient::attemptFailed(Road road, const std::string& reason) {
    close();
    // A failed socket goes unannounced when the tunnel is still to be tried. If both roads time
    // out, the caller hears of it after about 10 seconds, as a CONNECTION event without success;
    // without the tunnel it is a SOCKET_ERROR.
    if (road == Road::Socket && config_.useBlueBox)
        return attempt(Road::Tunnel);
    announce(road == Road::Socket ? ServerEvent::SOCKET_ERROR : ServerEvent::CONNECTION,
             [&](ServerEvent& event) { event.reason = reason; });
}

void GameServerClient::disconnect() {
    // Must be asked before close, which drops the channel. An attempt still in progress is
    // abandoned without an event.
    if (isConnected())
        after({},
              [this] { announce(ServerEvent::CONNECTION_LOST, [](ServerEvent& event) { event.reason = "manual"; }); });
    close();
}

void GameServerClient::close() {
    // Each member is emptied before its object is disposed of, so a handler that calls close again
    // finds nothing left to do. Rooms and buddies that others still hold survive the clearing.
    pendingStep_.cancel();
    if (const auto link = std::exchange(dialling_, nullptr))
        link->dispose();
    if (const auto channel = std::exchange(channel_, nullptr))
        channel->dispose();
    rooms_.clear();
    buddies_.clear();
}

void GameServerClient::send(const Frame& frame) {
    // Without a connection the frame is dropped silently, and this goes for logins, requests and
    // the rest that pass through here.
    if (!channel_)
        return;
    if (config_.debug)
        base::trace("sent frame {} {}", static_cast<int>(frame.kind), frame.body.getText("cmd"));
    channel_->send(frame);
}

void GameServerClient::sendLogin(const std::string& userName, const std::string& password, const std::string& zoneName,
                                 ServerObject params) {
    send({FrameKind::Login,
          {{"user", userName},
           {"password", password},
           {"zone", zoneName.empty() ? config_.zone : zoneName},
           {"params", std::move(params)}}});
}

void GameServerClient::sendLogout() {
    send({FrameKind::Logout});
}

void GameServerClient::sendRequest(std::string_view command, ServerObject params, const Room* room) {
    Frame frame{FrameKind::Request};
    frame.body.put("cmd", command).put("params", std::move(params));
    if (room)
        frame.body.put("room", room->id);
    send(frame);
}

void GameServerClient::setErrorMessage(int code, std::string messageTemplate) {
    errorMessages_[code] = std::move(messageTemplate);
}

Ref<Room> GameServerClient::getRoomByName(std::string_view name) const {
    return findBy(rooms_, &Room::name, name);
}

Ref<Room> GameServerClient::getRoomById(int id) const {
    return findBy(rooms_, &Room::id, id);
}

// The room is forgotten without waiting for the server. A RoomLeft frame that arrives for it later
// finds no room and is ignored, so it announces nothing.
void GameServerClient::leaveRoom(int id) {
    if (getRoomById(id))
        send({FrameKind::LeaveRoom, {{"room", id}}});
    forgetRoom(id);
}

void GameServerClient::forgetRoom(int id) {
    // An unknown id gives null, which matches no entry, since the list holds no null.
    std::erase(rooms_, getRoomById(id));
}

void GameServerClient::announce(std::string_view type, const std::function<void(ServerEvent&)>& fill) {
    ServerEvent event(type);
    // The event is filled and dispatched before this returns, so the callers' lambdas may capture
    // their locals by reference.
    if (fill)
        fill(event);
    dispatchEvent(event);
}

void GameServerClient::receive(Frame& frame) {
    ServerObject& body = frame.body;
    if (config_.debug)
        base::trace("received frame {} {}", static_cast<int>(frame.kind), body.getText("cmd"));

    const auto takeReply = [&](ServerEvent& event) {
        event.cmd = body.getText("cmd");
        // The parameters are moved out of the frame, which is not read again afterwards. The room
        // stays null if the frame names none or one that is not in the list.
        event.params = std::move(body.editObject("params"));
        event.room = body.containsKey("room") ? getRoomById(body.getInt("room")) : nullptr;
    };
    switch (frame.kind) {
    case FrameKind::LoginReply: return announce(ServerEvent::LOGIN, takeReply);
    case FrameKind::LoginError: return receiveLoginError(body);
    // Logging out empties the lists but leaves the channel open, so another login can follow on
    // it.
    case FrameKind::LoggedOut:
        rooms_.clear();
        buddies_.clear();
        return announce(ServerEvent::LOGOUT);
    case FrameKind::Response: return announce(ServerEvent::EXTENSION_RESPONSE, takeReply);
    case FrameKind::RoomJoined: return receiveRoomJoined(body);
    case FrameKind::RoomLeft:
    case FrameKind::RoomChanged:
    case FrameKind::UserEntered:
    case FrameKind::UserExited: return receiveRoomNews(frame);
    case FrameKind::BuddyChanged: return receiveBuddy(body);
    case FrameKind::BuddyRemoved: return receiveBuddyRemoved(body.getInt("id"));
    default: return channel_->close("protocol error: a frame that only a client may send");
    }
}

void GameServerClient::receiveLoginError(const ServerObject& body) {
    announce(ServerEvent::LOGIN_ERROR, [&](ServerEvent& event) {
        event.errorCode = body.getInt("code");
        const auto known = errorMessages_.find(event.errorCode);
        // With the code for an unknown zone and "Lobby" as first parameter, the text becomes
        // "There is no zone Lobby". A code 7 without a template would give "Login error 7".
        event.errorMessage =
            known == errorMessages_.end() ? fmt::format("Login error {}", event.errorCode) : known->second;
        event.errorMessage = base::replaceAll(event.errorMessage, "{0}", body.getArray("params").get(0).toString());
    });
}

void GameServerClient::receiveRoomJoined(const ServerObject& body) {
    const auto room = std::make_shared<Room>(Room{.id = body.getInt("room"),
                                                  .name = body.getText("name"),
                                                  .groupId = body.getText("group"),
                                                  .maxUsers = body.getInt("maxUsers"),
                                                  .users = body.getArray("users").ints(),
                                                  .variables = body.getObject("variables")});
    // A second join of the same room replaces the old entry instead of adding a twin. Whoever kept
    // the old object no longer gets its updates.
    forgetRoom(room->id);
    rooms_.push_back(room);
    announce(ServerEvent::ROOM_JOIN, [&](ServerEvent& event) { event.room = room; });
}

void GameServerClient::receiveRoomNews(const Frame& frame) {
    // This reference keeps the room alive for the event even after it has left the list. News of a
    // room that is not listed is ignored.
    const Ref<Room> room = getRoomById(frame.body.getInt("room"));
    if (!room)
        return;
    const int user = frame.body.getInt("user");
    const ServerObject& changed = frame.body.getObject("variables");

    // Serves both RoomLeft and UserExited, so listeners hear of their own leaving and of another
    // user's through the same event.
    std::string_view type = ServerEvent::USER_EXIT_ROOM;
    if (frame.kind == FrameKind::RoomLeft) {
        forgetRoom(room->id);
    } else if (frame.kind == FrameKind::UserExited) {
        std::erase(room->users, user);
    } else if (frame.kind == FrameKind::UserEntered) {
        room->users.push_back(user);
        type = ServerEvent::USER_ENTER_ROOM;
    } else {
        room->maxUsers = frame.body.getInt("maxUsers");
        // Merges the changes into the existing variables, while the event carries just the changed
        // ones.
        room->variables.putAll(changed);
        type = ServerEvent::ROOM_VARIABLES_UPDATE;
    }
    announce(type, [&](ServerEvent& event) {
        event.room = room;
        event.params = changed;
    });
}

void GameServerClient::receiveBuddy(const ServerObject& body) {
    const int id = body.getInt("id");
    const Buddy news{id, std::to_string(id), body.getBool("online"), body.getObject("variables")};

    Ref<Buddy> buddy = findBy(buddies_, &Buddy::id, id);
    std::string_view type = ServerEvent::BUDDY_ADD;
    // The type is chosen before the old state is overwritten. If the online state and the
    // variables change together, only the change of state is announced. The entry is then updated
    // in place, so references held elsewhere see the news.
    if (buddy)
        type = buddy->isOnline == news.isOnline ? ServerEvent::BUDDY_VARIABLES_UPDATE
                                                : ServerEvent::BUDDY_ONLINE_STATE_UPDATE;
    else
        buddy = buddies_.emplace_back(std::make_shared<Buddy>());
    *buddy = news;
    announce(type, [&](ServerEvent& event) { event.buddy = buddy; });
}

void GameServerClient::receiveBuddyRemoved(int id) {
    // The local reference lets the event carry the buddy after its removal; an unknown id is
    // ignored.
    if (const Ref<Buddy> buddy = findBy(buddies_, &Buddy::id, id)) {
        std::erase(buddies_, buddy);
        announce(ServerEvent::BUDDY_REMOVE, [&](ServerEvent& event) { event.buddy = buddy; });
    }
}

} // namespace platform
