/*
 * Holds the client's current server connection and watches over the requests sent through it.
 * Setting up starts load(), which puts the configuration file in place and hands it to
 * loadConfig(); the connection handler then reports SUCCEED, goes round again, or ends in FAILURE.
 * Requests with a deadline get a timer in commandsPool_, which the reply removes; a deadline that
 * passes puts up the low connection overlay. The static functions at the end turn server arrays
 * into the core's lists and maps.
 */
#include "client/managers/net/sfs/SFSConnection.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/overlays/LowConnectionOverlay.h"
#include "client/models/AppModel.h"
#include "client/models/Shared.h"
#include "client/utils/AssetPaths.h"
#include "client/utils/LoadAndSaver.h"
#include "core/utils/lists/IntList.h"
#include "core/utils/maps/IntIntMap.h"
#include "platform/runtime/Files.h"

namespace client {
namespace {

constexpr std::string_view CONFIG = "config.xml";
/// The login errors whose message the server words itself.
constexpr std::array WORDED_BY_SERVER{101, 110};

ClassWide<base::Ref<SFSConnection>> current;

std::filesystem::path storedConfig() {
    return services().folders.storage / CONFIG;
}

std::string configEndpoint() {
    const Descriptor& app = appModel().descriptor;
    // The values are the build's own, and go in as they are.
    return fmt::format("{}/configs/config.php?id={}&server={}&version={}&r={}", settings().configAddress, app.id,
                       app.server, app.versionCode, base::roundToInt(base::Random::shared().real() * 1000));
}

} // namespace

SFSConnection::SFSConnection() : GameServerClient(*services().dialer, *services().http) {}

// Asking when there is none makes a connection, and its setUp() begins to load at once. Callers
// must therefore add their listeners straight after the first call.
SFSConnection& SFSConnection::instance() {
    if (!*current)
        *current = base::make<SFSConnection>();
    return **current;
}

void SFSConnection::disposeInstance() {
    // It stays current meanwhile, so that what goes with it does not make a new one.
    if (*current)
        (*current)->dispose();
    current->reset();
}

void SFSConnection::setUp() {
    on(ServerEvent::CONFIG_LOAD_FAILURE, this, &SFSConnection::fail);
    on(ServerEvent::CONNECTION, this, &SFSConnection::client_connectionHandler);
    // Both events share a handler, which tells success from failure by the event's flag.
    on(ServerEvent::SOCKET_ERROR, this, &SFSConnection::client_connectionHandler);
    on(ServerEvent::EXTENSION_RESPONSE, this, &SFSConnection::client_extensionResponseHandler);
    on(ServerEvent::LOGIN_ERROR, this, [](ServerEvent& event) { base::trace("Login error: {}", event.errorMessage); });
    on(ServerEvent::CONNECTION_LOST, this,
       [](ServerEvent& event) { base::trace("Connection lost: {}", event.reason); });
    on(ServerEvent::LOGOUT, this, [this] { userName = password = zoneName = ""; });
    for (const int code : WORDED_BY_SERVER)
        setErrorMessage(code, "{0}");
    load(false);
}

// The overlay is disposed here because the navigator shows it and it would outlast the connection.
// The loader and the lobby managers are let go before the base class ends the client itself.
void SFSConnection::onDispose() {
    if (lowConnectionOverlay_)
        lowConnectionOverlay_->dispose();
    configLoader_ = nullptr;
    lobbyManager = publicLobbyManager = nullptr;
    GameServerClient::onDispose();
}

// Runs at most twice in a row: an IO error after load(false) leads to load(true), which first
// copies the shipped file into storage, and an IO error after that goes to fail().
void SFSConnection::load(bool force) {
    // On a full disk the shipped file serves where it lies.
    if (force && !platform::copyFile(AssetPaths::shipped(CONFIG), storedConfig()))
        return loadConfig(AssetPaths::shipped(CONFIG));

    configLoader_ = base::make<LoadAndSaver>(storedConfig(), configEndpoint());
    configLoader_->on(base::Event::COMPLETE, this, [this] { loadConfig(storedConfig()); });
    configLoader_->on(LoadAndSaver::IO_ERROR, this, [this, force] { force ? fail() : load(true); });
    configLoader_->start();
}

// Without a listener for FAILURE, neither the event nor the removal takes place, so a repeated
// failure after a once() listener has fired is silent. The stored file goes before the event, so
// that a listener which starts again does not meet it.
void SFSConnection::fail() {
    if (!hasListener(FAILURE))
        return;
    platform::removeFile(storedConfig());
    dispatch(FAILURE);
}

void SFSConnection::client_connectionHandler(ServerEvent& event) {
    if (event.success) {
        retryIndex_ = 0;
        return dispatch(SUCCEED);
    }
    base::trace("Connecting failed: {}", event.reason);
    // The first try is not counted: a retryMax of 3 allows four tries in all. A success sets the
    // count back to 0.
    if (retryIndex_ >= retryMax)
        return fail();
    ++retryIndex_;
    disconnect();
    load(false);
}

void SFSConnection::login(std::string name, std::string secret, std::string zone, ServerObject params) {
    // A login without a connection is dropped silently; the loading manager's own deadline ends
    // the wait.
    if (!isConnected())
        return;
    userName = std::move(name);
    password = std::move(secret);
    zoneName = std::move(zone);
    loginParams = std::move(params);
    sendLogin(userName, password, zoneName, loginParams);
}

void SFSConnection::logout() {
    if (isConnected())
        sendLogout();
}

void SFSConnection::sendExtensionRequest(std::string_view command, ServerObject params, const platform::Room* room) {
    if (!isConnected())
        return;
    // Some commands make an earlier one pointless, so its deadline must no longer raise an alert.
    if (const auto canceled = SFSCommands::getCanceled(command))
        removeFromCommands(*canceled);
    // Sending a command again restarts its deadline, as there is one timer for each command name.
    removeFromCommands(command);
    if (const int deadline = SFSCommands::getDeadline(command); deadline != SFSCommands::NO_DEADLINE) {
        // The timer outlives this call, so it needs a copy of the name and not the view.
        const std::string name(command);
        commandsPool_[name] = after(std::chrono::milliseconds(deadline), [this, name] { deadlinePassed(name); });
    }
    sendRequest(command, std::move(params), room);
}

// Matches by command name alone, whatever the room or the request behind the reply, and goes on
// answering until the handle is cancelled or the owner goes.
base::Handle SFSConnection::onResponse(base::Object& owner, std::string_view command, ResponseHandler handler) {
    return on(ServerEvent::EXTENSION_RESPONSE, &owner,
              [name = std::string(command), handler = std::move(handler)](ServerEvent& event) {
                  if (event.cmd == name)
                      handler(event.params);
              });
}

base::Handle SFSConnection::request(base::Object& owner, std::string_view command, ServerObject params,
                                    ResponseHandler handler, const platform::Room* room) {
    // The listener has to cancel itself, but its handle exists only after onResponse() returns.
    // The shared holder is captured first and filled afterwards.
    const auto listener = std::make_shared<base::Handle>();
    *listener = onResponse(owner, command, [listener, handler = std::move(handler)](const ServerObject& reply) {
        // Cancelled before the handler runs, so that a handler which repeats the request does not
        // leave this listener waiting for the second reply.
        listener->cancel();
        handler(reply);
    });
    // Sent only once the listener is in place. The returned handle lets the caller give up before
    // the reply.
    sendExtensionRequest(command, std::move(params), room);
    return *listener;
}

// A reply settles the same timers as sending does: its own and that of the command it cancels.
void SFSConnection::client_extensionResponseHandler(ServerEvent& event) {
    if (const auto canceled = SFSCommands::getCanceled(event.cmd))
        removeFromCommands(*canceled);
    removeFromCommands(event.cmd);
}

void SFSConnection::removeFromCommands(std::string_view command) {
    const auto pending = commandsPool_.find(command);
    if (pending == commandsPool_.end())
        return;
    pending->second.cancel();
    commandsPool_.erase(pending);
    // The overlay carries the command it was raised for, and another command's end does not close
    // it.
    if (showsAlert() && lowConnectionOverlay_->data == command)
        lowConnectionOverlay_->close();
}

void SFSConnection::deadlinePassed(const std::string& command) {
    removeFromCommands(command);
    // One alert at a time: a deadline that passes while it shows is only traced.
    if (!showsAlert()) {
        lowConnectionOverlay_ = make<LowConnectionOverlay>(command);
        navigator().addOverlay(lowConnectionOverlay_);
    }
    base::trace("deadline {}", command);
}

// A disposed overlay may still be held here and does not count, so the next deadline makes a new
// one.
bool SFSConnection::showsAlert() const {
    return lowConnectionOverlay_ && !lowConnectionOverlay_->isDisposed();
}

// Takes the first room of the group, or gives null when the player is in none.
base::Ref<platform::Room> SFSConnection::getLobby(bool isPublic) const {
    const auto found = std::ranges::find(roomList(), isPublic ? "publics" : "lobbies", &platform::Room::groupId);
    return found == roomList().end() ? nullptr : *found;
}

// Expects records with "key" and "value": one with 3 and 7 maps 3 to 7.
core::IntIntMap SFSConnection::ToMap(const ServerArray& array) {
    core::IntIntMap map;
    for (const auto& pair : array)
        map.set(pair.asObject().getInt("key"), pair.asObject().getInt("value"));
    return map;
}

core::IntList SFSConnection::ToList(const ServerArray& array) {
    core::IntList list;
    for (const auto& value : array)
        list.push(value.asInt());
    return list;
}

// The keys are the positions, since the map's size grows with each entry: 12 and "15" become 0 to
// 12 and 1 to 15. Text that is not a number counts as 0 and still takes its place, so the later
// positions do not shift.
core::IntIntMap SFSConnection::ArrayToMap(const ServerArray& list) {
    core::IntIntMap map;
    map.markAsDeck();
    for (const auto& value : list) {
        const bool isText = value.type() == platform::ServerValue::Type::Text;
        map.set(map.size(), isText ? base::toInt(base::parseReal(value.asText()).value_or(0)) : value.asInt());
    }
    return map;
}

} // namespace client
