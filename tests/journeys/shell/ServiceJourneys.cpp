#include "base/Text.h"
#include "client/extensions/NativeAbilities.h"
#include "client/managers/BillingManager.h"
#include "client/managers/NotificationManager.h"
#include "client/managers/SoundManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/VideoAdsManager.h"
#include "client/managers/oauth/OAuthManager.h"
#include "client/models/AssetsManager.h"
#include "client/models/vo/UserData.h"
#include "client/utils/AssetPaths.h"
#include "journeys/shell/ShellJourney.h"
#include "platform/audio/Sound.h"

namespace tests {
namespace {

class DeviceServices : public ShellJourney {
protected:
    // Both accessors dereference what a launch sets up, so they can be used only while a run is
    // up.
    static UserPrefs& prefs() { return *UserData::instance().prefs; }
    static SoundManager& sounds() { return *appModel().sounds; }

    // Recording begins here, so sign-in events from the load before it are left out. The 100 ms
    // let the answer and what follows from it arrive before the caller looks.
    void signInAs(std::string identity) {
        device.standIns.gameServices.player.id = std::move(identity);
        record(OAuthManager::instance(), {OAuthManager::SINGIN, OAuthManager::AUTHENTICATE, OAuthManager::FAILURE});
        OAuthManager::instance().signin();
        advance(100ms);
    }
};

TEST_F(DeviceServices, TheTutorialStepOnlyGrows) {
    start(account().veteran().tutorStep(900));
    const auto sent = local.requests("prefs").size();
    // Only 901 is above the stored 900, so three writes give one request and one analytics event.
    for (const int step : {899, 900, 901})
        prefs().setInt(101, step);
    advance(25ms);
    EXPECT_EQ(local.requests("prefs").size(), sent + 1);
    EXPECT_EQ(local.playerOf(player().id).getTutorStep(), 901);
    EXPECT_THAT(device.standIns.analytics.designEvents, ElementsAre("tutorial:step-901"));
}

TEST_F(DeviceServices, SoundsFollowThePreferencesAndTheirModes) {
    start(account().veteran().pref(1, "false"));
    device.playedSounds.clear();
    // Preference 1 is off, which silences the theme but not upgrade. Of the three requests for
    // upgrade only one sounds: the second adds nothing, and the bypass mode gives way to the sound
    // already playing.
    sounds().addAndPlay("main-theme", {SoundManager::CATE_THEME});
    sounds().addAndPlay("upgrade");
    sounds().addAndPlay("upgrade");
    advance(25ms);
    sounds().play("upgrade", {.singlePlaying = SoundManager::SINGLE_BYPASS_THIS});
    EXPECT_THAT(device.playedSounds, ElementsAre("upgrade"));

    advance(500ms);
    // Forcing starts the sound over, and it ends between 900 and 1000 ms after this call. The
    // earlier playing began at least 500 ms before, so without the new start it would be over at
    // the first check, some 1400 ms in.
    sounds().play("upgrade", {.singlePlaying = SoundManager::SINGLE_FORCE_THIS});
    advance(900ms);
    EXPECT_TRUE(sounds().isPlaying("upgrade"));
    advance(100ms);
    EXPECT_FALSE(sounds().isPlaying("upgrade"));

    prefs().setBool(1, true);
    sounds().play("main-theme", {.repeats = 100});
    sounds().crossFade("main-theme", "upgrade", 500ms, 0.8);
    advance(550ms);
    EXPECT_FALSE(sounds().isPlaying("main-theme"));
    EXPECT_DOUBLE_EQ(sounds().getSoundTransform("upgrade").volume, 0.8);
    sounds().stopAll(SoundManager::CATE_THEME);
    EXPECT_TRUE(sounds().isPlaying("upgrade"));
}

TEST_F(DeviceServices, ASoundHandedOverIsRegisteredAndPlaysOnTheNextRequest) {
    start();
    base::Ref<platform::Sound> handed;
    appModel().assets->loadSound(listener, AssetPaths::address("upgrade.mp3"),
                                 [&](base::Ref<platform::Sound> sound) { handed = std::move(sound); });
    advance(25ms);
    ASSERT_TRUE(handed);
    device.playedSounds.clear();
    // With a sound passed in, the call only registers it under the new name, and a frame later
    // nothing has played. The device lists a sound by its source, so the next request shows up as
    // upgrade and not as handed.
    sounds().addAndPlay("handed", {.sound = handed});
    advance(25ms);
    EXPECT_THAT(device.playedSounds, IsEmpty());
    sounds().addAndPlay("handed");
    EXPECT_THAT(device.playedSounds, ElementsAre("upgrade"));
}

TEST_F(DeviceServices, ASoundAskedForBeforeItsDownloadPlaysLater) {
    launchVeteran();
    sounds().addAndPlay("upgrade");
    waitUntilLoaded();
    // The early request is not kept for later: with the load finished the sound has still not
    // played, and it has to be asked for again.
    EXPECT_THAT(device.playedSounds, Not(Contains("upgrade")));
    sounds().addAndPlay("upgrade");
    advance(25ms);
    EXPECT_THAT(device.playedSounds, Contains("upgrade"));
}

TEST_F(DeviceServices, TheBackgroundStopsMutesAndRemindsUntilThePlayerIsBack) {
    start();
    sounds().addAndPlay("upgrade", {.repeats = 1'000'000});
    advance(25ms);
    const auto passDays = [&](int days) {
        clock.advance(std::chrono::days(days));
        settle();
    };

    application.setActive(false);
    EXPECT_EQ(application.frameRate(), 0);
    EXPECT_EQ(sounds().getSoundTransform("upgrade").volume, 0);
    passDays(1);
    ASSERT_EQ(device.notifications.size(), 1u);
    EXPECT_EQ(device.notifications[0].message, loc("notify_remember_day"));
    EXPECT_THAT(device.notifications[0].icon, HasSubstr("ic_notifications.png"));

    application.setActive(true);
    EXPECT_EQ(application.frameRate(), 40);
    EXPECT_EQ(sounds().getSoundTransform("upgrade").volume, 0.2);
    // A week in the foreground brings no reminder, as coming back dropped the pending ones, and
    // with preference 3 off another week away brings none either. The count of one at the end
    // covers both.
    passDays(7);
    prefs().setBool(3, false);
    application.setActive(false);
    passDays(7);
    EXPECT_EQ(device.notifications.size(), 1u);
}

TEST_F(DeviceServices, TheRemindersComeAfterADayThreeDaysAndAWeekAndAnotherGoingAwayReplacesThem) {
    start();
    application.setActive(false);
    // As if it went away once more: the set is replaced, not doubled.
    appModel().notifier->reset();
    // Returns the whole list so far, not just what the span added. The spans add up to one, three
    // and seven days, and the two weeks after that show that the series has ended.
    const auto messagesAfter = [&](std::chrono::milliseconds span) {
        clock.advance(span);
        settle();
        std::vector<std::string> messages;
        for (const Desktop::Notification& notification : device.notifications) {
            EXPECT_EQ(notification.title, appModel().descriptor.name);
            EXPECT_THAT(notification.sound, HasSubstr("whoosh.mp3"));
            messages.push_back(notification.message);
        }
        return messages;
    };
    const std::string day = loc("notify_remember_day");
    const std::string threeDays = loc("notify_remember_3days");
    const std::string week = loc("notify_remember_week");
    EXPECT_THAT(messagesAfter(std::chrono::days(1) - 1s), IsEmpty());
    EXPECT_THAT(messagesAfter(1s), ElementsAre(day));
    EXPECT_THAT(messagesAfter(std::chrono::days(2)), ElementsAre(day, threeDays));
    EXPECT_THAT(messagesAfter(std::chrono::days(4)), ElementsAre(day, threeDays, week));
    EXPECT_THAT(messagesAfter(std::chrono::weeks(2)), ElementsAre(day, threeDays, week));
}

TEST_F(DeviceServices, ReadyBooksAreRemindedOfAFewSecondsLaterAboutFourTimesInTen) {
    start(account().readyBook(111, 52).readyBook(112, 52).waitingBook(113, 52));
    // A fixed seed makes the draws repeatable. At four in ten, 50 rounds give about 20 reminders,
    // and the bounds leave ten either way.
    base::Random::shared().seed(11);
    int reminders = 0;
    for (int round = 0; round < 50; ++round) {
        device.notifications.clear();
        application.setActive(false);
        // Nothing may come in the first 999 ms. The ten seconds after that are enough for the book
        // reminder, yet far too short for the one due after a day.
        clock.advance(999ms);
        settle();
        EXPECT_THAT(device.notifications, IsEmpty());
        clock.advance(10s);
        settle();
        for (const Desktop::Notification& notification : device.notifications) {
            EXPECT_EQ(notification.message, loc("notify_exchange_ready_forgot_2"));
            ++reminders;
        }
        application.setActive(true);
    }
    EXPECT_GT(reminders, 10);
    EXPECT_LT(reminders, 30);
}

TEST_F(DeviceServices, TheBookReminderFollowsTheSlots) {
    // A waiting book is silenced by an opening one and outranked by a ready one, and three ready
    // books share the text used for two. The slots are taken from the server's game, so no client
    // has to run.
    const std::vector<std::pair<AccountBuilder, std::string>> cases{
        {account(), ""},
        {account().waitingBook(111, 52), "notify_exchange_wait_forgot"},
        {account().waitingBook(111, 52).openingBook(112, 52), ""},
        {account().waitingBook(111, 52).readyBook(112, 52), "notify_exchange_ready_forgot_1"},
        {account().readyBook(111, 52).readyBook(112, 52).readyBook(113, 52), "notify_exchange_ready_forgot_2"}};
    for (const auto& [builder, key] : cases) {
        const core::Exchanger& slots = *local.gameOf(local.create(builder).id).exchanger;
        EXPECT_EQ(NotificationManager::getBookReminder(slots, now()).value_or(""), key);
    }
}

TEST_F(DeviceServices, EachPushTokenIsRegisteredOnce) {
    start();
    EXPECT_THAT(local.requests("registerPush"), IsEmpty());
    device.standIns.push.refreshToken("first");
    // The new load registers the known token again, so first appears twice: a token is sent once
    // per load, not once for good.
    appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    waitUntilLoaded();
    device.standIns.push.refreshToken("second");
    advance(25ms);
    const auto token = [](const char* text) { return ServerObject{{"fcmToken", text}}; };
    EXPECT_THAT(local.requests("registerPush"), ElementsAre(token("first"), token("first"), token("second")));
}

TEST_F(DeviceServices, TheGameGoesOnWithoutOutsideServices) {
    StandIns& standIns = device.standIns;
    standIns.analytics.fails = standIns.push.fails = standIns.attribution.fails = standIns.locationAds.fails = true;
    start();
    record(VideoAdsManager::instance(), {VideoAdsManager::FAILED});
    VideoAdsManager::instance().showAd(1);
    // No time passes between the call and this check, so the failure has to be reported before
    // showAd() returns.
    EXPECT_THAT(events, ElementsAre("didFailToLoadRewardedVideo"));
    EXPECT_EQ(standIns.locationAds.requests, 2);
}

TEST_F(DeviceServices, AnUncaughtErrorIsReportedAndTheRunGoesOn) {
    // The call returns the handler it replaces. That one would fail the test, so it is taken out
    // before the throw below and put back after quit() for the tests that follow.
    const auto failTheTest = base::setUncaughtErrorHandler([](auto) {});
    start();
    listener.after({}, [] { throw std::runtime_error("broken"); });
    advance(25ms);
    EXPECT_THAT(device.standIns.analytics.errorEvents,
                ElementsAre(Analytics::ErrorEvent{Analytics::Severity::Critical, "broken"}));
    quit();
    base::setUncaughtErrorHandler(failTheTest);
}

TEST_F(DeviceServices, AWatchedVideoIsFollowedByTheNext) {
    start();
    VideoAdsManager& ads = VideoAdsManager::instance();
    ASSERT_TRUE(ads.hasAd());
    record(ads, {Event::READY, Event::COMPLETE, VideoAdsManager::ADDED});
    ads.showAd(1);
    advance(25ms);
    // Emptied as it is read, so that the next check sees only what the other provider reports.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("complete", "ready"));

    ads.adProvider = VideoAdsManager::AD_PROVIDER_ZONES;
    ads.requestAd(VideoAdsManager::TYPE_OPERATIONS, false);
    advance(25ms);
    // No showAd() is needed with this provider: the request alone gets the ad added and completed,
    // and it counts as rewarded.
    EXPECT_THAT(events, ElementsAre("added", "complete"));
    EXPECT_TRUE(ads.getAdByType(VideoAdsManager::TYPE_OPERATIONS)->rewarded);
}

TEST_F(DeviceServices, SigningInLinksTheAccountAndBringsItToAnotherDevice) {
    const Credentials linked = start(account().veteran().name("Rostam"));
    signInAs("someone");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("signin", "authenticate"));
    EXPECT_TRUE(player().prefs.getAsBool(41));

    quit();
    // Wiping the device and signing out of the game services makes this another device, which gets
    // an account of its own before the same identity signs in.
    device.wipe();
    device.standIns.gameServices.signOut();
    const Credentials second = start();
    signInAs("someone");
    tap("decline");
    EXPECT_THAT(events, ElementsAre("signin", "authenticate"));
    EXPECT_EQ(UserData::instance().id, second.id);

    advance(500ms);
    OAuthManager::instance().signout();
    signInAs("someone");
    EXPECT_THAT(text(), HasSubstr("Rostam"));
    reloadWith("accept");
    EXPECT_EQ(player().id, linked.id);
}

TEST_F(DeviceServices, ARefusedSignInIsAFailureAndKeepsTheAccount) {
    const Credentials own = start();
    signInAs("");
    EXPECT_THAT(events, ElementsAre("failure"));
    // Preference 41 is set when linking succeeds, so a refusal has to leave it off.
    EXPECT_FALSE(player().prefs.getAsBool(41));
    EXPECT_FALSE(OAuthManager::instance().authenticated());
    EXPECT_THAT(navigator().popups(), IsEmpty());
    EXPECT_EQ(UserData::instance().id, own.id);
}

TEST_F(DeviceServices, ASignInWithoutAnOutcomeFailsAfterFourteenSecondsOfItsOwn) {
    std::vector<std::string> failures;
    const auto expectFailures = [&](Seconds wait, std::size_t count) {
        advance(wait);
        EXPECT_EQ(failures.size(), count) << "after " << clock.millis() << " ms";
    };
    start();
    OAuthManager::instance().on(OAuthManager::FAILURE, &listener,
                                [&](Event& event) { failures.push_back(event.data<std::string>()); });
    // Nobody has called signin() yet: the load starts the wait by itself, and 13 s and 15 s lie on
    // either side of its end.
    expectFailures(13s, 0);
    expectFailures(2s, 1);
    EXPECT_THAT(failures, ElementsAre("Sign in timeout."));

    // What the game services report after the time-out has been told adds nothing.
    device.standIns.gameServices.fails = true;
    OAuthManager::instance().signin();
    expectFailures(10s, 1);

    // Each load waits afresh; the earlier load's wait ends with it.
    appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    waitUntilLoaded();
    // Only the second reload may time out. Ten seconds after it the first would be 18 s old and
    // overdue, yet the count stays at one. Five more bring the second to 15 s and the count to
    // two.
    advance(8s);
    appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    waitUntilLoaded();
    expectFailures(10s, 1);
    expectFailures(5s, 2);
}

TEST_F(DeviceServices, EachMarketHasItsLinks) {
    const std::string id = "com.lumenfold.qorin";
    // Each round replaces the word direct in this untouched copy. In a descriptor already changed
    // for one market the word would be gone.
    const std::string shipped = device.descriptor;
    const std::vector<std::array<std::string, 3>> markets{
        {"google", clientSettings.googlePage + id, clientSettings.googlePage + id},
        {"myket", clientSettings.myketPage + id, clientSettings.myketPage + id},
        {"cafebazaar", "bazaar://details?id=" + id, clientSettings.cafebazaarPage + id},
        {"cando", "cando://leave-review?id=" + id, "cando://details?id=" + id},
        {"appstore", "", clientSettings.directDownload}};
    for (const auto& [market, rating, download] : markets) {
        device.descriptor = base::replaceAll(shipped, "direct", market);
        // The placeholder gives back() an element to return even if rate() opens nothing.
        device.openedLinks = {""};
        const client::Run run(device.services(local), clientSettings);
        BillingManager::instance().rate();
        EXPECT_EQ(device.openedLinks.back(), rating);
        EXPECT_EQ(BillingManager::instance().getDownloadURL(), download);
    }
}

TEST_F(DeviceServices, SharingHandsTheBriefAndTheDownloadLinkToTheDevice) {
    start();
    BillingManager::instance().share();
    advance(1s);
    EXPECT_EQ(application.clipboard().text(), loc("app_brief") + "\n" + clientSettings.directDownload);
}

TEST_F(DeviceServices, OffAndroidTheExtensionGivesNeutralAnswers) {
    device.systemName = "Mac OS 14";
    const client::Run run(device.services(local), clientSettings);
    NativeAbilities& native = NativeAbilities::instance();
    record(native, {AndroidEvent::ERROR});
    EXPECT_EQ(native.getTimezone(), "Asia/Tehran");
    EXPECT_FALSE(native.deviceInfo());
    EXPECT_EQ(native.scheduleLocalNotification({}), -1);
    // Each of the three calls reports one error besides giving its answer.
    EXPECT_EQ(events.size(), 3u);
}

} // namespace
} // namespace tests
