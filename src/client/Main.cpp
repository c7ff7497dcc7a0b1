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
#include "client/utils/Preloader.h"
#include "client/utils/SyncUtil.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"

namespace client {

using base::Event;
using platform::Application;

Main::Main(platform::Services services, Settings settings) : run_(std::move(services), std::move(settings)) {
    appModel();
    loadOwnContent();
    Preloader::start(*this);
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
    base::setUncaughtErrorHandler(previousErrorHandler_);
    dispose();
    splash_->dispose();
    if (root_)
        root_->dispose();
}

void Main::loadOwnContent() {
    const std::string locale = Localizations::getLocaleByTimezone(NativeAbilities::instance().getTimezone());
    const std::vector<std::string> files{"gui-0.atf", "gui-0.xml", locale + ".json"};
    AssetsManager& assets = *appModel().assets;
    for (const std::string& name : files) {
        AssetPaths::ensureStored(name);
        assets.enqueue(AssetPaths::address(name));
    }
    assets.loadQueue(*this, [this, &assets, files](const AssetsManager::Errors& errors) {
        if (errors.empty())
            return contentLoaded();
        // A stored copy is damaged or could not be made; the shipped files serve until a download replaces it.
        for (const std::string& name : files)
            assets.enqueue(AssetPaths::shipped(name).string());
        assets.loadQueue(*this, [this](const auto&) { contentLoaded(); });
    });

    // A failed load is reported before the player's own locale is known, so the device's gives the direction too.
    appModel().applyDirection(Localizations::getDir(locale));
    Localizations& localizations = Localizations::instance();
    for (const auto outcome : {Event::CHANGE, Event::ERROR})
        localizations.on(outcome, this, [this, &localizations] {
            localizations.off(Event::CHANGE, this);
            localizations.off(Event::ERROR, this);
            contentLoaded();
        });
    localizations.changeLocale(locale);
}

void Main::contentLoaded() {
    --contentsToLoad_;
    startWhenReady();
}

void Main::startWhenReady() {
    if (root_ || contentsToLoad_ > 0 || !splash_->transitionInCompleted())
        return;
    Application& application = Application::current();
    root_ = application.stage().add<Game>();
    root_->initializeNow();
    application.on(Application::DEACTIVATE, this, &Main::application_deactivateHandler);
    splash_->rootCreated();
}

void Main::application_deactivateHandler() {
    Application& application = Application::current();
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
