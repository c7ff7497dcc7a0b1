/*
 * Drives the start of the client from the clip's events and the loading manager's. When the clip
 * has played in, `movie_clearHandler` attaches the listeners and starts the load; LOADED lets the
 * clip fade out, and its end hides the splash. A failure hides the splash at once and asks the
 * player, whose answer reloads, resumes or quits. Failures that come before `rootReady` wait in
 * `earlyFailures_`, because popups need the navigator and the texts.
 */
#include "client/controls/screens/SplashScreen.h"

#include "base/Numbers.h"
#include "client/Main.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/popups/MessagePopup.h"
#include "client/controls/popups/UnderMaintenancePopup.h"
#include "client/controls/popups/dashboard/BanPopup.h"
#include "client/controls/screens/SplashMovie.h"
#include "client/managers/BillingManager.h"
#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "client/models/vo/UserData.h"
#include "core/Player.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Desktop.h"

#include <utility>

namespace client {

using namespace LoadingEvent;

namespace {

constexpr Color BAR_COLOR = 0x71A0FF;
constexpr double BAR_SHARE_OF_HEIGHT = 0.02;
constexpr double FIRST_PROGRESS = 0.2;

/// A load ends in one of these, so only the first is heard.
const std::initializer_list<std::string_view> OUTCOMES{NETWORK_ERROR,     LOGIN_ERROR,        LOGIN_USER_EXISTS,
                                                       LOGIN_USER_BANNED, UNDER_MAINTENANCE,  NOTICE_UPDATE,
                                                       FORCE_UPDATE,      CORE_LOADING_ERROR, LOADED};
/// These may come at any time until the next reload.
const std::initializer_list<std::string_view> INTERRUPTIONS{CONNECTION_LOST, FORCE_RELOAD};

// Valid once `movie_clearHandler` has run; before that the pointer may be null.
LoadingManager& loadingManager() {
    return *appModel().loadingManager;
}

std::string messageOf(const Event& event) {
    if (event.type() == LOGIN_USER_EXISTS)
        return loc("popup_reload_authenticated_label", {event.data<ServerObject>().getText("name")});
    // `dataIf` yields null when the event carries no int, so events with other data fall through
    // to the message named after their type.
    if (const int* code = event.dataIf<int>(); code && (*code == 2 || *code == 3 || *code == 6))
        return loc(fmt::format("popup_loginError_{}_message", *code));
    return loc(fmt::format("popup_{}_message", event.type()));
}

void openDownloadPage() {
    services().desktop->openLink(BillingManager::instance().getDownloadURL());
}

void quit() {
    Application::current().exit();
}

} // namespace

void SplashScreen::setUp() {
    movie_ = make<SplashMovie>();
    movie_->on(SplashMovie::CLEAR, this, &SplashScreen::movie_clearHandler);
    movie_->on(Event::CANCEL, this, &SplashScreen::hide);
    // Made at full width and scaled by the progress: at 0.2, a stage 1080 wide shows 216 of it.
    progressBar_ = make<Quad>(stage_.stageWidth(), BAR_SHARE_OF_HEIGHT * stage_.stageHeight(), BAR_COLOR);
    progressBar_->setScaleX(FIRST_PROGRESS);

    stage_.on(Event::RESIZE, this, &SplashScreen::stage_resizeHandler);
    // Called by hand for the first layout, without waiting for a resize.
    stage_resizeHandler();
    show();
}

void SplashScreen::onDispose() {
    // Both may be off the stage at this point, where no parent would dispose of them.
    movie_->dispose();
    progressBar_->dispose();
    EventDispatcher::onDispose();
}

void SplashScreen::stage_resizeHandler() {
    const double height = stage_.stageHeight();
    // The stage is the clip's width, so the clip's scale is 1.
    movie_->setY((height - SplashMovie::HEIGHT) * 0.6);
    movie_->cover({stage_.stageWidth(), height});
    progressBar_->setY(height - progressBar_->height());
}

void SplashScreen::show() {
    // The clip goes in first, so that the bar is drawn over its backdrop.
    stage_.nativeLayer().addChild(movie_);
    stage_.nativeLayer().addChild(progressBar_);
}

void SplashScreen::hide() {
    base::trace("The splash has gone");
    movie_->removeFromParent();
    movie_->setPicturesAside();
    progressBar_->removeFromParent();
}

void SplashScreen::reload() {
    // Everything is detached because `movie_clearHandler` attaches it all again when the replayed
    // clip has come in.
    for (const auto& types : {OUTCOMES, INTERRUPTIONS})
        for (const auto type : types)
            loadingManager().off(type, this);
    show();
    // This also starts the new load, by way of the clip's CLEAR.
    movie_->replay();
}

void SplashScreen::resumeLoad() {
    // The first outcome detached the whole group; these two are attached again for the core load
    // alone. The interruptions are still attached, and the splash stays hidden.
    listenFor({LOADED, CORE_LOADING_ERROR});
    loadingManager().loadCore();
}

void SplashScreen::listenFor(std::initializer_list<std::string_view> types) {
    for (const auto type : types)
        loadingManager().on(type, this, &SplashScreen::loadingManager_eventsHandler);
}

void SplashScreen::movie_clearHandler() {
    // Set before the dispatch, so a listener that asks `transitionInCompleted` gets true.
    transitionInCompleted_ = true;
    dispatch(TRANSITION_IN_COMPLETE);
    // Runs after each reload too, but a manager that exists is kept, and its PROGRESS listener is
    // not added twice.
    if (!appModel().loadingManager) {
        appModel().loadingManager = make<LoadingManager>();
        loadingManager().on(PROGRESS, this, [this](Event& event) { progressBar_->setScaleX(event.data<double>()); });
    }
    listenFor(OUTCOMES);
    listenFor(INTERRUPTIONS);
    // Comes after the listeners, so that an outcome reported at once is still heard.
    loadingManager().load();
}

void SplashScreen::loadingManager_eventsHandler(Event& event) {
    // An interruption ends the wait for an outcome as well, while the interruptions themselves
    // stay attached until `reload`.
    for (const auto type : OUTCOMES)
        loadingManager().off(type, this);
    if (event.type() == LOADED)
        loadingManager_loadedHandler();
    else if (event.type() == FORCE_RELOAD)
        reload();
    else if (rootReady_)
        showFailure(event);
    else
        earlyFailures_.push_back(event);
}

void SplashScreen::loadingManager_loadedHandler() {
    const std::int64_t now = Application::current().scheduler().clock().millis();
    base::trace("{} loaded t[{},{}]", player().id, now - *Main::t, now - loadingManager().loadStartAt);
    // Takes the clip on from where it waits; its CANCEL then calls `hide`.
    movie_->play();
}

void SplashScreen::rootReady() {
    rootReady_ = true;
    // The list is emptied before the first popup is made, and its failures are shown in the order
    // in which they came.
    for (Event& event : std::exchange(earlyFailures_, {}))
        showFailure(event);
}

void SplashScreen::showFailure(Event& event) {
    // The splash lies above the stage and would cover the popup.
    hide();
    const std::string_view type = event.type();
    // This popup and the next get no listeners here, so neither leads to a reload from this
    // screen.
    if (type == UNDER_MAINTENANCE)
        return navigator().addBlockingPopup(make<UnderMaintenancePopup>(event.data<ServerObject>().getInt("umt")));
    if (type == LOGIN_USER_BANNED)
        return navigator().addBlockingPopup(make<BanPopup>(event.data<ServerObject>().getObject("ban")));

    const Action reloadAction = [this] { reload(); };
    const Action resumeAction = [this] { resumeLoad(); };
    // Copies the account into the action, which runs when the player answers and the event may be
    // gone.
    const auto adoptAndReload = [this](const UserData::Account& account) {
        return [this, account] {
            UserData::instance().adopt(account);
            reload();
        };
    };
    const auto afterDownloadPage = [](const Action& next) {
        return [next] {
            openDownloadPage();
            next();
        };
    };

    const std::string message = messageOf(event);
    if (type == CONNECTION_LOST) {
        ask({message, loc("reconnect_button"), reloadAction});
    } else if (type == FORCE_UPDATE) {
        // Without a decline action, the one button opens the page and then quits.
        ask({message, loc("popup_update_label"), afterDownloadPage(quit)});
    } else if (type == NOTICE_UPDATE) {
        // Both answers resume the load; accepting opens the download page first.
        ask({message, loc("popup_update_label"), afterDownloadPage(resumeAction), resumeAction});
    } else if (type == LOGIN_USER_EXISTS) {
        const auto& reply = event.data<ServerObject>();
        // Accepting adopts the id and password from the reply; declining keeps the stored password
        // under the DECLINED id. Either way the load starts over.
        ask({message, loc("popup_accept_label"),
             adoptAndReload({base::wrap(reply.getLong("id")), reply.getText("password")}),
             // Only the id says that the offer was declined.
             adoptAndReload({UserData::DECLINED, UserData::instance().password})});
    } else {
        // After CORE_LOADING_ERROR the core load alone is repeated; other failures start again
        // from the clip. Declining quits.
        ask({.message = message, .accept = type == CORE_LOADING_ERROR ? resumeAction : reloadAction, .decline = quit});
    }
}

void SplashScreen::ask(Question question) {
    // The kind of popup follows from `decline`, so a question without one offers no second answer.
    const Ref<ConfirmPopup> popup = question.decline ? make<ConfirmPopup>(question.message, question.acceptLabel)
                                                     : make<MessagePopup>(question.message, question.acceptLabel);
    // Neither a tap beside the popup nor a key may close it, since the load goes on only through
    // one of the actions.
    popup->closeOnOverlay = popup->closeWithKeyboard = false;
    popup->once(Event::SELECT, this, std::move(question.accept));
    if (question.decline)
        popup->once(Event::CANCEL, this, std::move(question.decline));
    navigator().addBlockingPopup(popup);
}

} // namespace client
