#pragma once

#include "platform/net/GameServerClient.h"
#include "platform/wire/SFSCommands.h"

namespace core {
class IntIntMap;
class IntList;
} // namespace core

namespace client {

using platform::AdminCommands;
using platform::ServerArray;
using platform::ServerEvent;
using platform::ServerObject;
using platform::SFSCommands;

class LoadAndSaver;
class LobbyManager;
class LowConnectionOverlay;

/// The one connection to the game server. It finds its configuration and connects by itself, and watches that every
/// command is answered in time. Each load replaces it, so keep no reference to it.
class SFSConnection final : public platform::GameServerClient {
public:
    static constexpr std::string_view SUCCEED = "succeed";
    /// Connecting has failed for good.
    static constexpr std::string_view FAILURE = "failure";

    using ResponseHandler = std::function<void(const ServerObject& params)>;

    SFSConnection();

    static SFSConnection& instance();
    /// Ends the current connection, its deadlines and its alert without any event; `instance` then makes a new one.
    static void disposeInstance();

    /// These do nothing while there is no connection. An empty zone means the configured one.
    void login(std::string name = "", std::string secret = "", std::string zone = "", ServerObject params = {});
    void logout();
    /// Sends a command, to a joined room if one is given, and arms its deadline.
    void sendExtensionRequest(std::string_view command, ServerObject params = {}, const platform::Room* room = nullptr);

    /// Hands `handler` every reply and push under this name, for as long as `owner` and this connection last.
    base::Handle onResponse(base::Object& owner, std::string_view command, ResponseHandler handler);
    /// Sends a command and hands `handler` the next reply under its name.
    base::Handle request(base::Object& owner, std::string_view command, ServerObject params, ResponseHandler handler,
                         const platform::Room* room = nullptr);
    /// Clears the command's pending deadline, if it has one.
    void removeFromCommands(std::string_view command);

    /// The joined clan room or public room, or null.
    base::Ref<platform::Room> getLobby(bool isPublic = false) const;

    /// From records of "key" and "value".
    static core::IntIntMap ToMap(const ServerArray& array);
    static core::IntList ToList(const ServerArray& array);
    static std::vector<ServerObject> ToArray(const ServerArray& array) { return array.objects(); }
    /// Keyed by position; texts are read as numbers.
    static core::IntIntMap ArrayToMap(const ServerArray& list);

    /// Of the last login; the three texts are emptied on logout.
    std::string userName;
    std::string password;
    std::string zoneName;
    ServerObject loginParams;

    base::Ref<LobbyManager> lobbyManager;
    base::Ref<LobbyManager> publicLobbyManager;

private:
    static constexpr int retryMax = 2;

    void setUp() override;
    void onDispose() override;

    /// `force` puts the shipped configuration in place of the stored one.
    void load(bool force);
    void fail();
    void client_connectionHandler(ServerEvent& event);
    void client_extensionResponseHandler(ServerEvent& event);
    void deadlinePassed(const std::string& command);
    bool showsAlert() const;

    base::Ref<LoadAndSaver> configLoader_;
    int retryIndex_ = 0;
    std::map<std::string, base::Handle, std::less<>> commandsPool_;
    base::Ref<LowConnectionOverlay> lowConnectionOverlay_;
};

} // namespace client
