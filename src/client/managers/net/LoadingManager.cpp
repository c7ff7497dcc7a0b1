/*
 * Carries a login from connection to loaded game as a chain of callbacks, each step starting the
 * next: load() waits for the connection, login() sends the request, the login handler sorts the
 * reply, acceptLogin() compares versions, syncInitialAssets() fetches files, and loadCore() builds
 * the rules and applies the preferences before finish(). Callbacks tied to attempt_ end when it is
 * disposed, which is how a new load or a lost connection breaks the chain. The login listeners
 * hang on the manager itself, and stopWaitingForLogin() takes them off. The reply is kept in
 * serverData, so loadCore() can resume without a new login.
 */
#include "client/managers/net/LoadingManager.h"

#include "base/Numbers.h"
#include "base/Scheduler.h"
#include "base/Trace.h"
#include "client/controls/StackNavigator.h"
#include "client/extensions/NativeAbilities.h"
#include "client/managers/InboxService.h"
#include "client/managers/TimeManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/VideoAdsManager.h"
#include "client/managers/net/CoreLoader.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/Shared.h"
#include "client/models/vo/UserData.h"
#include "client/utils/StrUtils.h"
#include "client/utils/SyncUtil.h"
#include "client/utils/Utils.h"
#include "core/Game.h"
#include "core/constants/PrefsTypes.h"
#include "platform/device/PushMessaging.h"

#include <utility>

namespace client {

using base::Event;
using namespace std::chrono_literals;

namespace {

constexpr int OUTDATED_VERSION_ERROR = 110;
// The comparison is strict: a ban of mode 2 still gets in, mode 3 ends the load.
constexpr int WORST_BAN_THAT_LOGS_IN = 2;
constexpr int DEVICE_NAME_LENGTH = 32;
constexpr auto LOGIN_DEADLINE = 15s;
constexpr double PROGRESS_LOGIN_SENT = 0.3;
constexpr double PROGRESS_LOGIN_ANSWERED = 0.4;

// The id goes in unchanged even when there is no account, although the login name is then a random
// one from userNameOf().
ServerObject loginRequest(int id) {
    const auto device = NativeAbilities::instance().deviceInfo();
    const Descriptor& app = appModel().descriptor;
    // Elsewhere the runtime describes the machine by the system's name alone.
    const std::string deviceName =
        device ? StrUtils::truncateText(device->manufacturer + "-" + device->model, DEVICE_NAME_LENGTH, "")
               : services().systemName;
    return {{"id", id},
            {"imei", device ? device->imei : ""},
            {"udid", Utils::getDeviceId()},
            {"device", deviceName},
            {"market", app.market},
            {"appver", app.versionCode}};
}

/// Devices without an account may log in at the same moment, so each takes a name of its own.
std::string userNameOf(int id) {
    // The minus sign keeps a random name apart from the positive ids: a drawn 5 becomes "-5".
    return std::to_string(id == UserData::NO_ACCOUNT ? -base::Random::shared().below(INT32_MAX) : id);
}

// An empty token is not sent. finish() also hooks this function to TOKEN_REFRESHED, so a token
// that comes later goes out then.
void sendPushToken() {
    if (const std::string token = services().push->token(); !token.empty())
        connection().sendExtensionRequest(SFSCommands::REGISTER_PUSH, {{"fcmToken", token}});
}

void prepareVideoAd() {
    const core::Player& player = client::player();
    if (player.get_arena() <= 0 || !player.prefs.getAsBool(core::PrefsTypes::SETTINGS_5_ADS))
        return;
    VideoAdsManager::instance().adProvider = VideoAdsManager::AD_PROVIDER_LOCATIONS;
    VideoAdsManager::instance().requestAd(core::ExchangeType::C43_ADS, false);
}

} // namespace

void LoadingManager::load() {
    loadStartAt = base::Scheduler::current().clock().millis();
    // Has to come before the new attempt and the first use of the connection, or the listeners
    // below would be tied to what is being thrown away.
    abandonLoad();
    attempt_ = base::make<base::Object>();
    assetsAreSynced_ = false;

    connection().once(SFSConnection::SUCCEED, attempt_.get(), [this] { login(); });
    connection().once(SFSConnection::FAILURE, attempt_.get(), [this] { failToConnect(); });
    state = STATE_CONNECT;

    resetClassWides(Until::NextLoad);
    if (appModel().navigator)
        navigator().restart();
    // Made once and kept across loads; loadCore() calls its init() each time.
    if (!UserData::instance().prefs)
        UserData::instance().prefs = base::make<UserPrefs>();
}

// The attempt goes before the connection, so that nothing raised while the connection closes
// reaches the attempt's callbacks. On the first load there is no attempt yet.
void LoadingManager::abandonLoad() {
    if (attempt_)
        attempt_->dispose();
    sync_ = nullptr;
    SFSConnection::disposeInstance();
}

void LoadingManager::onDispose() {
    abandonLoad();
    EventDispatcher::onDispose();
}

// Serves three cases: no connection, a connection lost before the login reply, and a login without
// an answer. The first to come takes off the others: a loss after 14 seconds cancels the deadline
// at 15. The delayed event belongs to the attempt, so a load started within those 100 ms drops it.
void LoadingManager::failToConnect() {
    stopWaitingForLogin();
    state = STATE_DISCONNECTED;
    attempt_->after(100ms, [this] { dispatch(LoadingEvent::NETWORK_ERROR); });
}

void LoadingManager::login() {
    state = STATE_LOGIN;
    dispatch(LoadingEvent::PROGRESS, PROGRESS_LOGIN_SENT);
    UserData& user = UserData::instance();
    // Must precede the choice of account below, which falls back on the id and password read here.
    user.load();

    connection().on(ServerEvent::LOGIN, this, &LoadingManager::sfsConnection_loginHandler);
    connection().on(ServerEvent::LOGIN_ERROR, this, &LoadingManager::sfsConnection_loginErrorHandler);
    connection().on(ServerEvent::CONNECTION_LOST, this, &LoadingManager::failToConnect);
    // The login handler reports the same value, so the second of the two leaves the progress where
    // it is.
    connection().on(ServerEvent::CONFIG_LOAD_SUCCESS, this,
                    [this] { dispatch(LoadingEvent::PROGRESS, PROGRESS_LOGIN_ANSWERED); });
    loginDeadline_ = attempt_->after(LOGIN_DEADLINE, [this] { failToConnect(); });

    // A candidate account is tried in place of the stored one, and is adopted only once the server
    // has let it in.
    const auto account = user.candidate.value_or(UserData::Account{user.id, user.password});
    connection().login(userNameOf(account.id), account.password, "", loginRequest(account.id));
}

// Also runs when the connection failed before any login was sent, as failToConnect() does not tell
// the cases apart.
void LoadingManager::stopWaitingForLogin() {
    loginDeadline_.cancel();
    for (const auto type :
         {ServerEvent::LOGIN, ServerEvent::LOGIN_ERROR, ServerEvent::CONNECTION_LOST, ServerEvent::CONFIG_LOAD_SUCCESS})
        connection().off(type, this);
}

void LoadingManager::sfsConnection_loginErrorHandler(ServerEvent& event) {
    stopWaitingForLogin();
    // The next load then falls back on the stored account instead of trying the refused one again.
    UserData::instance().candidate.reset();
    if (event.errorCode == OUTDATED_VERSION_ERROR)
        dispatch(LoadingEvent::FORCE_UPDATE);
    else
        dispatch(LoadingEvent::LOGIN_ERROR, event.errorCode);
}

void LoadingManager::sfsConnection_loginHandler(ServerEvent& event) {
    dispatch(LoadingEvent::PROGRESS, PROGRESS_LOGIN_ANSWERED);
    stopWaitingForLogin();
    // Must follow stopWaitingForLogin(), whose off() would remove this listener too. Until the
    // reply a loss counts as a failure to connect, from here on as a lost connection.
    connection().once(ServerEvent::CONNECTION_LOST, this, &LoadingManager::sfsConnection_connectionLostHandler);
    serverData = event.params;
    // Taken out ahead of the early returns, so that an account turned away by one of them is not
    // tried again.
    const auto candidate = std::exchange(UserData::instance().candidate, std::nullopt);

    if (serverData.containsKey("umt"))
        return dispatch(LoadingEvent::UNDER_MAINTENANCE, serverData);
    if (serverData.containsKey("exists"))
        return dispatch(LoadingEvent::LOGIN_USER_EXISTS, serverData);
    if (serverData.getObject("ban").getInt("mode") > WORST_BAN_THAT_LOGS_IN)
        return dispatch(LoadingEvent::LOGIN_USER_BANNED, serverData);

    // Credentials in the reply win over the candidate. With neither, the stored account stays as
    // it is.
    if (serverData.containsKey("password"))
        UserData::instance().adopt({base::wrap(serverData.getLong("id")), serverData.getText("password")});
    else if (candidate)
        UserData::instance().adopt(*candidate);
    acceptLogin();
}

void LoadingManager::acceptLogin() {
    // The time manager is set from this reply's server time, so the one of an earlier login has to
    // go first.
    if (TimeManager* previous = TimeManager::instance())
        previous->dispose();
    base::make<TimeManager>(base::wrap(serverData.getLong("serverTime")));

    AppModel& model = appModel();
    // With a forceVersion of 50 and a noticeVersion of 60, build 49 stops here, build 55 stops at
    // the notice below, and build 60 goes straight on.
    if (model.descriptor.versionCode < serverData.getInt("forceVersion"))
        return dispatch(LoadingEvent::FORCE_UPDATE);
    // Stored before the notice can end the method, because a loadCore() that follows the notice
    // reads the manifest from the model.
    model.syncData = AssetManifest(serverData.getObject("assets"));
    if (model.descriptor.versionCode < serverData.getInt("noticeVersion"))
        return dispatch(LoadingEvent::NOTICE_UPDATE);
    syncInitialAssets();
}

// Once the attempt is disposed loadCore() returns at once, so only load() can start again.
void LoadingManager::sfsConnection_connectionLostHandler() {
    // A load that went on now would finish behind the reconnect popup.
    attempt_->dispose();
    connection().logout();
    dispatch(LoadingEvent::CONNECTION_LOST);
}

void LoadingManager::syncInitialAssets() {
    const AssetManifest initial = appModel().syncData.select(&AssetEntry::initial);
    sync_ = base::make<SyncUtil>();
    sync_->on(Event::COMPLETE, attempt_.get(), [this] {
        // Must be set before the call, or loadCore() would start the sync over again.
        assetsAreSynced_ = true;
        loadCore();
    });
    sync_->sync(initial);
}

void LoadingManager::loadCore() {
    if (!attempt_ || attempt_->isDisposed())
        return;
    // True after an update notice, which came before the sync. The sync then calls this method
    // again when it completes.
    if (!assetsAreSynced_)
        return syncInitialAssets();

    state = STATE_CORE_LOADING;
    try {
        // The constructor does the building, so the object itself is not needed afterwards. If it
        // throws, serverData and the synced assets remain for another call.
        const CoreLoader loader(serverData);
    } catch (const std::exception& error) {
        base::trace("The core cannot be built: {}", error.what());
        return dispatch(LoadingEvent::CORE_LOADING_ERROR);
    }

    UserPrefs& prefs = userPrefs();
    const auto prefs_outcomeHandler = [this, &prefs](Event& event) {
        // The preferences outlive this call, so both listeners go at the first outcome; otherwise
        // a second loadCore() in the same attempt would be answered twice.
        prefs.off(Event::COMPLETE, attempt_.get());
        prefs.off(UserPrefs::FATAL_ERROR, attempt_.get());
        event.type() == Event::COMPLETE ? finish() : dispatch(LoadingEvent::CORE_LOADING_ERROR);
    };
    prefs.on(Event::COMPLETE, attempt_.get(), prefs_outcomeHandler);
    prefs.on(UserPrefs::FATAL_ERROR, attempt_.get(), prefs_outcomeHandler);
    // Called after the listeners are in place, so that an outcome reported during the call is not
    // missed.
    prefs.init();
}

void LoadingManager::finish() {
    state = STATE_LOADED;
    // Made before LOADED goes out, so that its listeners find the clan's manager on the
    // connection.
    SFSConnection::instance().lobbyManager = base::make<LobbyManager>();
    InboxService::instance().requestThreads();
    dispatch(LoadingEvent::LOADED);
    if (appModel().platform == AppModel::PLATFORM_ANDROID) {
        sendPushToken();
        // Tied to the attempt, so the next load drops this listener before finish() adds it again.
        services().push->on(platform::PushMessaging::TOKEN_REFRESHED, attempt_.get(), sendPushToken);
    }
    prepareVideoAd();
}

} // namespace client
