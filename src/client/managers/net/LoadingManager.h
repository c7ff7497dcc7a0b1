#pragma once

#include "base/EventDispatcher.h"
#include "client/events/LoadingEvent.h"
#include "platform/wire/ServerObject.h"

namespace platform {
class ServerEvent;
}

namespace client {

class SyncUtil;

/// The road from nothing to a logged-in player: connect, log in, fetch the assets, build the rules, apply the
/// preferences. It shows nothing and retries nothing; each outcome is a `LoadingEvent`, and the splash screen acts.
class LoadingManager final : public base::EventDispatcher {
public:
    enum State { STATE_DISCONNECTED = -1, STATE_CONNECT, STATE_LOGIN, STATE_CORE_LOADING, STATE_LOADED };

    /// Starts from the beginning, on a new connection, and abandons what is left of an earlier load.
    void load();
    /// Goes on from the kept login reply, after a suggested update or a core that could not be built.
    void loadCore();

    State state = STATE_DISCONNECTED;
    /// The clock's milliseconds at the start of the latest load.
    std::int64_t loadStartAt = 0;
    /// The latest login reply; others read and amend its "inBattle", "ban" and "friends".
    platform::ServerObject serverData;

private:
    void onDispose() override;

    void abandonLoad();
    void failToConnect();
    void login();
    void stopWaitingForLogin();
    void sfsConnection_loginErrorHandler(platform::ServerEvent& event);
    void sfsConnection_loginHandler(platform::ServerEvent& event);
    void sfsConnection_connectionLostHandler();
    void acceptLogin();
    void syncInitialAssets();
    void finish();

    /// Owns the listeners and timers of the present load.
    base::Ref<base::Object> attempt_;
    base::Handle loginDeadline_;
    base::Ref<SyncUtil> sync_;
    bool assetsAreSynced_ = false;
};

} // namespace client
