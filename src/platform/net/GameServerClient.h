#pragma once

#include "base/EventDispatcher.h"
#include "platform/net/ServerConfig.h"
#include "platform/net/ServerEvent.h"

#include <map>

namespace platform {

class Dialer;
class FrameChannel;
class HttpClient;
class Link;
struct Frame;

/// The connection to the game server, with the rooms and buddies that the server has made known.
///
/// It reports through `ServerEvent`s, none of which is sent from inside a call. What is sent while it is not connected
/// is dropped. Disposing it closes the connection without an event.
class GameServerClient : public base::EventDispatcher {
public:
    GameServerClient(Dialer& dialer, HttpClient& http);
    ~GameServerClient() override;

    /// Reads a "config.xml": then "configLoadSuccess" and an attempt to connect, or "configLoadFailure".
    void loadConfig(const std::filesystem::path& file);
    /// Tries the socket and, if that fails and the configuration allows it, the HTTP tunnel.
    void connect(ServerConfig config);
    /// A standing connection reports "connectionLost"; an attempt to connect just ends.
    void disconnect();
    bool isConnected() const { return channel_ != nullptr; }

    /// An empty zone means the configured one.
    void sendLogin(const std::string& userName, const std::string& password, const std::string& zoneName,
                   ServerObject params);
    void sendLogout();
    void sendRequest(std::string_view command, ServerObject params = {}, const Room* room = nullptr);
    /// Sets the message of a login error; "{0}" stands for the first parameter that the server gives.
    void setErrorMessage(int code, std::string messageTemplate);

    /// The joined rooms, in the order of joining.
    const std::vector<base::Ref<Room>>& roomList() const { return rooms_; }
    /// Null when the user is in no such room.
    base::Ref<Room> getRoomByName(std::string_view name) const;
    base::Ref<Room> getRoomById(int id) const;
    /// Asks to leave a room, which goes from the list at once.
    void leaveRoom(int id);
    /// Takes a room from the list ahead of the server's notice, for a caller whose command is about to end the stay.
    void forgetRoom(int id);

    const std::vector<base::Ref<Buddy>>& buddyList() const { return buddies_; }

protected:
    void onDispose() override;

private:
    enum class Road { Socket, Tunnel };

    void attempt(Road road);
    void attemptSucceeded();
    void attemptFailed(Road road, const std::string& reason);
    void close();
    void send(const Frame& frame);
    void announce(std::string_view type, const std::function<void(ServerEvent&)>& fill = {});

    void receive(Frame& frame);
    void receiveLoginError(const ServerObject& body);
    void receiveRoomJoined(const ServerObject& body);
    void receiveRoomNews(const Frame& frame);
    void receiveBuddy(const ServerObject& body);
    void receiveBuddyRemoved(int id);

    Dialer& dialer_;
    HttpClient& http_;
    ServerConfig config_;
    std::map<int, std::string> errorMessages_;

    base::Ref<Link> dialling_;
    base::Handle pendingStep_;
    base::Ref<FrameChannel> channel_;

    std::vector<base::Ref<Room>> rooms_;
    std::vector<base::Ref<Buddy>> buddies_;
};

} // namespace platform
