/*
 * Takes the client from its splash to a running root and back down again. The constructor opens
 * the run, queues the atlas and locale files, and shows the splash; when that has played in, the
 * root is made and the queue loaded. The splash is told that the root is ready once the root
 * exists and both the atlas and the texts are done, whether they succeeded or failed. Meanwhile
 * this class also answers the application going to the background, invocations and uncaught
 * errors.
 */
#include "client/Main.h"

#include "client/Game.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/screens/BattleScreen.h"
#include "client/controls/screens/SplashScreen.h"
#include "client/extensions/NativeAbilities.h"
#include "client/managers/NotificationManager.h"
#include "client/managers/OutsideServices.h"
#include "client/managers/SoundManager.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/models/Shared.h"
#include "client/utils/AssetPaths.h"
#include "client/utils/Localizations.h"
#include "client/utils/MD5Check.h"
#include "client/utils/SyncUtil.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"

namespace client {

using base::Event;
using platform::Application;
using namespace std::chrono_literals;

// The run is the first member, so it exists before anything here asks for run-wide state and is
// destroyed after the other members. A second client in the same process throws here.
Main::Main(platform::Services services, Settings settings) : run_(std::move(services), std::move(settings)) {
    appModel();
    storeOwnContent();
    OutsideServices::startAnalytics();

    Application& application = Application::current();
    *t = application.scheduler().clock().millis();
    splash_ = base::make<SplashScreen>(application.stage());
    splash_->on(SplashScreen::TRANSITION_IN_COMPLETE, this, &Main::startWhenReady);
    previousErrorHandler_ = base::setUncaughtErrorHandler([this](const auto& error) { uncaughtErrorHandler(error); });
    application.on(Application::INVOKE, this, &Main::application_invokeHandler);

    OutsideServices::startPushMessaging();
    OutsideServices::startAttribution();
}

Main::~Main() {
    // Goes first, because the installed handler captures `this`; errors during the rest of the
    // teardown reach the earlier handler instead.
    base::setUncaughtErrorHandler(previousErrorHandler_);
    dispose();
    splash_->dispose();
    if (root_)
        root_->dispose();
}

void Main::storeOwnContent() {
    const std::string locale = Localizations::getLocaleByTimezone(NativeAbilities::instance().getTimezone());
    // A locale of "en_US" would make the third name "en_US.json". The names are kept because
    // `loadOwnContent` needs them again if the stored copies fail.
    ownContent_ = {"gui-0.atf", "gui-0.xml", locale + ".json"};
    for (const std::string& name : ownContent_) {
        AssetPaths::ensureStored(name);
        appModel().assets->enqueue(AssetPaths::address(name));
    }
    // The first synchronisation then has to digest only the files that change meanwhile.
    MD5Check::prepare(*this, AssetPaths::stored(""));

    // A failed load is reported before the player's own locale is known, so the device's gives the direction too.
    appModel().applyDirection(Localizations::getDir(locale));
    Localizations& localizations = Localizations::instance();
    // An error counts as an outcome too, or the splash would wait for ever. The first outcome
    // removes both listeners, so the texts are counted only once.
    for (const auto outcome : {Event::CHANGE, Event::ERROR})
        localizations.on(outcome, this, [this, &localizations] {
            localizations.off(Event::CHANGE, this);
            localizations.off(Event::ERROR, this);
            contentLoaded();
        });
    // Asked for after the listeners are in place, so that an outcome that comes at once is not
    // missed.
    localizations.changeLocale(locale);
}

void Main::startWhenReady() {
    if (rootStarting_ || !splash_->transitionInCompleted())
        return;
    // Set before the delayed call, so that a second signal in between cannot make a second root.
    rootStarting_ = true;
    // The display makes its root in a turn of its own, once the splash has started the load.
    after(0s, [this] { createRoot(); });
}

void Main::createRoot() {
    Application& application = Application::current();
    root_ = application.stage().add<Game>();
    // Makes the navigator now instead of at some later turn.
    root_->initializeNow();
    loadOwnContent();
    application.on(Application::DEACTIVATE, this, &Main::application_deactivateHandler);
    popupsMayShow();
}

void Main::loadOwnContent() {
    AssetsManager& assets = *appModel().assets;
    assets.loadQueue(*this, [this, &assets](const AssetsManager::Errors& errors) {
        if (errors.empty())
            return contentLoaded();
        // A stored copy is damaged or could not be made; the shipped files serve until a download replaces it.
        for (const std::string& name : ownContent_)
            assets.enqueue(AssetPaths::shipped(name).string());
        // Errors of this second attempt are ignored: the atlas counts as done either way.
        assets.loadQueue(*this, [this](const auto&) { contentLoaded(); });
    });
}

void Main::contentLoaded() {
    // If the texts arrive first, the count goes from 2 to 1 and nothing happens; the atlas then
    // brings it to 0 and the splash is told.
    --contentsToLoad_;
    popupsMayShow();
}

void Main::popupsMayShow() {
    if (root_ && contentsToLoad_ == 0)
        splash_->rootReady();
}

void Main::application_deactivateHandler() {
    Application& application = Application::current();
    // A synchronisation or a battle under way keeps its frames in the background; otherwise
    // drawing stops until activation restores the rate.
    if (!*SyncUtil::SYNCYING && !*BattleScreen::IN_BATTLE)
        application.setFrameRate(0);
    application.once(Application::ACTIVATE, this, &Main::application_activateHandler);
    appModel().sounds->muteAll();
    appModel().notifier->reset();
}

void Main::application_activateHandler() {
    Application::current().setFrameRate(Application::FRAME_RATE);
    appModel().sounds->muteAll(false);
    appModel().notifier->clear();
}

void Main::application_invokeHandler(Event& event) {
    appModel().invokes = event.data<std::vector<std::string>>();
    // Before the root has made the navigator, the arguments are only stored in the model.
    if (appModel().navigator)
        navigator().handleInvokes();
}

void Main::uncaughtErrorHandler(const std::exception_ptr& error) {
    OutsideServices::reportError(error);
    if (previousErrorHandler_)
        previousErrorHandler_(error);
    else
        fmt::print(stderr, "Uncaught error: {}\n", base::describe(error));
}

} // namespace client
