/*
 * Follows the shell from the splash clip through configuration, login and downloads to the loaded
 * game, with the questions that can halt it on the way. Tests under Start run once per language,
 * those under Load once. They arrange the local server or the device first, then launch and move a
 * simulated clock, answering popups by the names of their buttons. Results are read from the
 * client's singletons, from the requests the server recorded and, after restart(), from what was
 * stored.
 */
#include "base/Text.h"
#include "client/Main.h"
#include "client/models/vo/UserData.h"
#include "client/utils/Localizations.h"
#include "journeys/shell/ShellJourney.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Installation.h"
#include "platform/runtime/Window.h"

namespace tests {
namespace {

using Start = Bilingual<ShellJourney>;
using Load = ShellJourney;
IN_BOTH_LANGUAGES(Start);

// Above the 1000000 that this client sends as its version, so the server finds it out of date.
constexpr int NEWER_VERSION = 99'000'000;

TEST_P(Start, AFirstStartGetsAnAccountAndTheAssets) {
    launch();
    advance(500ms);
    EXPECT_TRUE(showsSplash());
    picture("splash");
    // The clip's "clear" makes the loading manager and starts the load.
    EXPECT_FALSE(appModel().loadingManager);
    // Twenty-two frames have twenty-one gaps of 25 ms, hence the 525 below. Progress can only be
    // listened to from here on, since the manager did not exist before.
    waitUntil("the start of the load", [] { return appModel().loadingManager != nullptr; });
    // From its first frame to the 22nd, at 40 frames a second.
    EXPECT_EQ(clock.millis() - *Main::t, 525);
    std::vector<double> progress;
    appModel().loadingManager->on(LoadingEvent::PROGRESS, &listener, [&](Event& event) {
        // The first battle fetches its own assets.
        if (!appModel().isLoaded())
            progress.push_back(event.data<double>());
    });
    waitUntil("the load", [] { return appModel().isLoaded(); });

    EXPECT_EQ(UserData::instance().id, player().id);
    EXPECT_EQ(player().prefs.get(4), GetParam());
    EXPECT_EQ(appModel().isLTR, GetParam() == std::string("en_US"));
    EXPECT_EQ(player().challenges.size(), 4);
    EXPECT_THAT(fetches("config.php"),
                ElementsAre(HasSubstr("?id=com.lumenfold.qorin&server=local&version=1000000&r=")));
    EXPECT_THAT(fetches("script-data"), ElementsAre(HasSubstr("?r=0.")));
    EXPECT_THAT(fetches("gui-0"), IsEmpty()) << "the shipped copy is the current one";

    // An ASSERT, because taking the first two values of a shorter list could run past its end.
    // After 0.3 and 0.4 the values need only never fall, and they end at 1.
    ASSERT_GT(progress.size(), 3u);
    EXPECT_THAT(std::vector(progress.begin(), progress.begin() + 2), ElementsAre(0.3, 0.4));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);

    EXPECT_THAT(device.standIns.analytics.designEvents, Contains("tutorial:step-0"));
    EXPECT_EQ(device.standIns.analytics.resourceEvents.at(0).amount, player().get_hards());
    EXPECT_THAT(log, Not(HasSubstr(UserData::instance().password)));
    EXPECT_THAT(log, Not(HasSubstr(device.id)));
}

TEST_P(Start, WithoutAServerThePlayerRetriesOrQuits) {
    local.faults.socketDown = local.faults.httpDown = true;
    launchVeteran();
    expectQuestion("popup_networkError_message");
    picture("network-error");
    EXPECT_EQ(appModel().isLTR, GetParam() == std::string("en_US"));
    EXPECT_FALSE(fileExists(device.storage / "config.xml"));

    // The faults are still on, so accepting brings the same question back, and declining is the
    // way out.
    tap("accept");
    advance(1s);
    expectQuestion("popup_networkError_message");
    tap("decline");
    EXPECT_TRUE(application.isExiting());
}

TEST_P(Start, MaintenanceCountsDownAndEndsTheGame) {
    local.settings().maintenanceUntil = now() + 5;
    launchVeteran();
    reach("decline");
    picture("maintenance");
    EXPECT_FALSE(application.isExiting());
    advance(5s);
    EXPECT_TRUE(application.isExiting());
    EXPECT_FALSE(appModel().isLoaded());

    quit();
    // A minute leaves the countdown far from its end, so the exit can only come from the tap.
    local.settings().maintenanceUntil = now() + 60;
    launch();
    reach("decline");
    tap("decline");
    EXPECT_TRUE(application.isExiting());
}

TEST_P(Start, AKnownDeviceIsOfferedItsAccount) {
    // The server knows this device while the client has no login stored, which is why an offer
    // comes rather than a new account.
    const Credentials known = local.create(account().veteran().name("Rostam").device(device.id));
    launch();
    expectQuestion("popup_reload_authenticated_label", {"Rostam"});
    picture("account-found");
    reloadWith("accept");
    restart();
    EXPECT_EQ(player().id, known.id);
}

TEST_F(Load, ASecondStartDownloadsNothing) {
    const Credentials stored = start();
    const auto fetched = local.fetched();
    restart();
    EXPECT_EQ(player().id, stored.id);
    EXPECT_EQ(local.fetched(), fetched);
    expectServerAgrees();
}

TEST_F(Load, TheConfigurationIsAskedForWithTheDescriptorsValuesAsTheyAre) {
    // The colon shows that the value goes into the query unescaped. The descriptor has to be
    // changed before the start that reads it.
    device.descriptor = base::replaceAll(device.descriptor, R"("server": "local")", R"("server": "east:1")");
    start();
    EXPECT_THAT(fetches("config.php"), ElementsAre(HasSubstr("&server=east:1&version=")));
}

TEST_F(Load, DecliningTheKnownAccountGetsANewOne) {
    const Credentials known = local.create(account().veteran().device(device.id));
    launch();
    reloadWith("decline");
    EXPECT_NE(player().id, known.id);
    EXPECT_EQ(UserData::instance().id, player().id);
}

TEST_F(Load, TheSplashBarLiesAlongTheFootAndShowsHowFarTheLoadHasCome) {
    // Slow replies stretch the stages of the load, so that the bar can be looked at in each.
    local.faults.latency = 200ms;
    launchVeteran();
    advance(100ms);
    ASSERT_EQ(stage.nativeLayer().numChildren(), 2);
    const DisplayObject& movie = *stage.nativeLayer().children()[0];
    const auto& bar = dynamic_cast<const platform::Quad&>(*stage.nativeLayer().children()[1]);
    // Taken once, before the window changes, because the bar keeps this height while its place
    // follows the stage. On a stage 2400 high the bar would be 48 high and lie at 2352, and the
    // clip would be moved down by (2400 - 2160) * 0.6 = 144.
    const double barHeight = 0.02 * stage.stageHeight();
    const auto expectAtTheFoot = [&] {
        EXPECT_EQ(bar.localBounds(), (Rect{0, 0, 1080, barHeight})) << "its height is that of the first screen";
        EXPECT_DOUBLE_EQ(bar.y(), stage.stageHeight() - barHeight);
        EXPECT_EQ(bar.x(), 0);
        EXPECT_DOUBLE_EQ(movie.y(), (stage.stageHeight() - 2160) * 0.6);
    };
    EXPECT_EQ(bar.color(), 0x71A0FF);
    expectAtTheFoot();
    EXPECT_EQ(bar.scaleX(), 0.2);

    Window::fit(stage, 540, 1200);
    advance(100ms);
    expectAtTheFoot();

    const auto loggingIn = [] {
        return appModel().loadingManager && appModel().loadingManager->state == LoadingManager::STATE_LOGIN;
    };
    waitUntil("the start of the load", [] { return appModel().loadingManager != nullptr; });
    EXPECT_EQ(bar.scaleX(), 0.2) << "until the login is sent";
    waitUntil("the login", loggingIn);
    EXPECT_EQ(bar.scaleX(), 0.3);

    bool splashAtLoaded = false;
    appModel().loadingManager->once(LoadingEvent::LOADED, &listener, [&] { splashAtLoaded = showsSplash(); });
    waitUntilLoaded();
    EXPECT_TRUE(splashAtLoaded) << "the clip plays on to its last frame";
    EXPECT_FALSE(showsSplash());
    const double lastProgress = bar.scaleX();

    local.restart();
    reach("accept");
    tap("accept");
    EXPECT_TRUE(showsSplash());
    // Compared by address: the reload shows the same bar again, which is why the reference taken
    // at the first start still holds and the old scale is visible until new progress comes.
    EXPECT_EQ(&*stage.nativeLayer().children()[1], &bar);
    EXPECT_EQ(bar.scaleX(), lastProgress) << "until the reload's first progress";
    waitUntil("the login", loggingIn);
    EXPECT_EQ(bar.scaleX(), 0.3);
    waitUntilLoaded();
}

TEST_F(Load, ARefusedLoginNamesItsReason) {
    const std::map<int, std::string> messages{{2, "popup_loginError_2_message"},
                                              {3, "popup_loginError_3_message"},
                                              {4, "popup_loginError_message"},
                                              {6, "popup_loginError_6_message"}};
    launchVeteran();
    for (const auto& [code, key] : messages) {
        // Set before the clock moves on, so the code meets the login begun by the launch or by the
        // previous tap. Code 6 is still set after the loop, which gives one more refusal to
        // decline.
        local.faults.loginError = code;
        advance(1s);
        expectQuestion(key);
        tap("accept");
    }
    advance(1s);
    tap("decline");
    EXPECT_TRUE(application.isExiting());
}

TEST_F(Load, AForcedUpdateOpensTheDownloadPageAndKeepsTheNewAccount) {
    local.settings().forceVersion = NEWER_VERSION;
    launch();
    expectQuestion("popup_forceUpdate_message");
    EXPECT_FALSE(shows("decline"));
    tap("accept");
    EXPECT_THAT(device.openedLinks, ElementsAre(clientSettings.directDownload));
    EXPECT_TRUE(application.isExiting());
    // The account was issued before the update ended the run, and its id is kept.
    EXPECT_GT(UserData::instance().id, 0);

    quit();
    local.faults.loginError = 110;
    launch();
    expectQuestion("popup_forceUpdate_message");
}

TEST_F(Load, ASuggestedUpdateLetsTheLoadGoOnEitherWay) {
    local.settings().noticeVersion = NEWER_VERSION;
    launchVeteran();
    expectQuestion("popup_noticeUpdate_message");
    tap("decline");
    advance(100ms);
    EXPECT_FALSE(showsSplash()) << "the answer lets the load go on behind the game";
    waitUntilLoaded();
    EXPECT_THAT(device.openedLinks, IsEmpty());

    quit();
    // The notice still stands on the server, so the second launch asks again. This time the page
    // opens, and the load goes on as well.
    launch();
    reloadWith("accept");
    EXPECT_THAT(device.openedLinks, ElementsAre(clientSettings.directDownload));
}

TEST_F(Load, OnlyAHeavyBanStopsTheLoad) {
    // Level 2 gets through to a loaded game, while level 3 below halts at a message.
    start(account().veteran().banned(2));
    quit();
    launchVeteran(account().veteran().banned(3));
    reach("accept");
    EXPECT_THAT(text(), HasSubstr("Mind your words."));
    EXPECT_FALSE(appModel().isLoaded());
    tap("accept");
    advance(500ms);
    EXPECT_TRUE(application.isExiting());
}

TEST_F(Load, ACoreThatCannotBeBuiltIsTriedAgainOrGivenUp) {
    // The notice serves as a stopping place: while it waits for an answer, the reply has arrived
    // and the core is not built yet, so the reply can be altered.
    local.settings().noticeVersion = NEWER_VERSION;
    launchVeteran();
    reach("decline");
    ServerObject& reply = appModel().loadingManager->serverData;
    // Set aside before the removal so that it can be put back. Trying again builds from the same
    // reply, so accepting fails once more while decks is missing and succeeds once it has
    // returned.
    const ServerArray decks = reply.getArray("decks");
    reply.remove("decks");
    tap("decline");
    advance(500ms);
    expectQuestion("popup_coreLoadingError_message");
    tap("accept");
    advance(500ms);
    expectQuestion("popup_coreLoadingError_message");

    reply.put("decks", decks);
    reloadWith("accept");

    quit();
    launch();
    reach("decline");
    appModel().loadingManager->serverData.remove("exchanges");
    // The first decline answers the notice, the second the failed core, and only the second leaves
    // the game.
    tap("decline");
    advance(500ms);
    tap("decline");
    EXPECT_TRUE(application.isExiting());
}

TEST_F(Load, ALoginThatIsNeverAnsweredIsANetworkError) {
    local.faults.latency = 200ms;
    launchVeteran();
    const auto loggingIn = [] {
        return appModel().loadingManager && appModel().loadingManager->state == LoadingManager::STATE_LOGIN;
    };
    waitUntil("the login", loggingIn);
    local.dropConnections();
    expectQuestion("popup_networkError_message");

    tap("accept");
    waitUntil("the login", loggingIn);
    // Now the connection stays up but no answer comes, so the question has to wait for a time
    // limit, hence the 20 s allowed.
    local.faults.silence = true;
    expectQuestion("popup_networkError_message", {}, 20s);
    local.faults = {};
    reloadWith("accept");
}

TEST_F(Load, AnAccountOnTrialReplacesTheStoredOneOnlyOnceItIsLetIn) {
    const Credentials other = local.create(account().veteran());
    const Credentials own = start();
    const auto tryAccount = [&](const std::string& password) {
        // The candidate must be in place before the reload that logs in with it. The stored
        // account stays beside it, and the client returns to that one after a refusal.
        UserData::instance().candidate = {other.id, password};
        appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    };

    tryAccount("mistyped");
    expectQuestion("popup_loginError_3_message");
    reloadWith("accept");
    EXPECT_EQ(player().id, own.id);

    tryAccount(other.password);
    waitUntilLoaded();
    restart();
    EXPECT_EQ(player().id, other.id);
}

TEST_F(Load, OtherSystemsLogInAsThisInstallationAndSpeakPersian) {
    device.systemName = "Windows 10 Pro for Workstations, build 19045";
    // On this system the account is found by the id of the installation and not by device.id.
    const Credentials known = local.create(account().veteran().device(installationId(device.storage)));
    launch();
    reloadWith("accept");
    EXPECT_EQ(player().id, known.id);
    EXPECT_EQ(Localizations::instance().locale(), "fa_IR");
    // The system names the device, whole.
    EXPECT_EQ(local.logins().back().getText("device"), device.systemName);
    EXPECT_EQ(local.logins().back().getText("imei"), "");

    const auto fetched = local.fetched();
    restart();
    EXPECT_EQ(local.fetched(), fetched);
}

} // namespace
} // namespace tests
