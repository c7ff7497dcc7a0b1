/*
 * Puts the client through spoilt files, failing downloads, a dead connection and a full disk, and
 * checks that it asks the player, fetches again or keeps what it had. A test lays the damage under
 * device.storage or in local.faults, launches, and moves a simulated clock until the outcome
 * shows. When a fault is set matters, since that decides which load it hits. Reports from the
 * client gather in events, and fetches() tells what was asked of the server.
 */
#include "FullDisk.h"
#include "client/managers/UserPrefs.h"
#include "client/models/vo/UserData.h"
#include "client/utils/LoadAndSaver.h"
#include "client/utils/Localizations.h"
#include "client/utils/SyncUtil.h"
#include "journeys/shell/ShellJourney.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/KeyValueStore.h"

namespace tests {
namespace {

class Damage : public ShellJourney {
protected:
    // The space after \x89 ends the hexadecimal escape. A failed ASSERT leaves only this helper,
    // so the calling test would run on with the file unspoilt.
    void spoil(std::string_view file) { ASSERT_TRUE(writeFile(device.storage / file, "\x89 spoilt")); }
};

TEST_F(Damage, AnUnreadableConfigurationFailsOnceOnly) {
    spoil("config.xml");
    launchVeteran();
    expectQuestion("popup_networkError_message");
    reloadWith("accept");
}

TEST_F(Damage, TheShippedConfigurationServesWhenTheEndpointIsDown) {
    local.faults.failingDownloads["config.php"] = 1;
    start();
    EXPECT_EQ(readFile(device.storage / "config.xml"), readFile(services().folders.application / "assets/config.xml"));
}

TEST_F(Damage, AFailedDownloadIsReportedOnceAndItsLoaderClosesHalfASecondLater) {
    start();
    local.faults.httpDown = true;
    const auto loader = make<LoadAndSaver>(device.storage / "kept.xml", clientSettings.configAddress + "/kept.xml");
    record(*loader, {LoadAndSaver::IO_ERROR, Event::COMPLETE});
    loader->start();
    waitUntil("the failure", [&] { return !events.empty(); });
    EXPECT_TRUE(loader->loading);
    // Half a second plus one frame of 25 ms, so that the frame which closes the loader has surely
    // run.
    advance(525ms);
    EXPECT_FALSE(loader->loading);
    EXPECT_THAT(events, ElementsAre("ioError"));
    EXPECT_FALSE(fileExists(device.storage / "kept.xml"));
}

TEST_F(Damage, SpoiltAssetsAreFetchedAgain) {
    start();
    quit();
    for (const char* name : {"gui-0.atf", "en_US.json", "script-data.lua", "portraits.xml"})
        spoil("assets/" + std::string(name));
    launch();
    waitUntilLoaded();
    // The first start downloaded script-data, and the damage makes it two. gui-0 was shipped with
    // the game, so its repair is its only fetch.
    EXPECT_EQ(fetches("gui-0.atf").size(), 1u);
    EXPECT_EQ(fetches("script-data").size(), 2u);
    EXPECT_TRUE(getTexture("cards/101"));
    EXPECT_EQ(loc("ago_moments"), "Moments ago");
}

TEST_F(Damage, AFailureCanBeShownWithSpoiltAssetsAndNoServer) {
    spoil("assets/gui-0.atf");
    spoil("assets/en_US.json");
    local.faults.socketDown = local.faults.httpDown = true;
    launchVeteran();
    expectQuestion("popup_networkError_message");
}

TEST_F(Damage, AFailureBeforeTheScreensExistWaitsForThem) {
    local.faults.socketDown = local.faults.httpDown = true;
    device.worker.hold();
    launchVeteran();
    // The game's own files are still being read when the load fails.
    device.worker.stopHolding();
    advance(3s);
    ASSERT_EQ(appModel().loadingManager->state, LoadingManager::STATE_DISCONNECTED);
    ASSERT_TRUE(appModel().navigator);
    // Has to be asserted before letGo(), because releasing the held reads is what lets the
    // question appear.
    ASSERT_FALSE(shows("accept"));
    device.worker.letGo();
    expectQuestion("popup_networkError_message");
}

TEST_F(Damage, NoSpoiltFileLosesTheAccount) {
    const Credentials own = start();
    for (const char* file : {"stores/local-user-data.json", "stores/local-user-data.sealed", "installation.key"}) {
        quit();
        spoil(file);
        launch();
        // Damage may cost the stored login, and then the known device is offered its account.
        // Accepting that offer must lead back to the same id.
        waitUntil("the load or an offer", [&] { return appModel().isLoaded() || shows("accept"); });
        if (!appModel().isLoaded())
            reloadWith("accept");
        EXPECT_EQ(player().id, own.id) << file;
    }
}

TEST_F(Damage, APasswordOfAnEarlierBuildMovesToTheProtectedStore) {
    const Credentials own = local.create(account().veteran());
    auto plain = KeyValueStore::open(device.storage, "local-user-data");
    plain.set("id", own.id);
    plain.set("password", own.password);
    plain.set("lastLobbeyMessageTime", 77);
    ASSERT_TRUE(plain.flush());

    launch();
    waitUntilLoaded();
    EXPECT_THAT(*readFile(device.storage / "stores/local-user-data.json"), Not(HasSubstr(own.password)));
    // The password has left the plain file, so a second start with the same id shows that it was
    // kept elsewhere and can be read back.
    restart();
    EXPECT_EQ(player().id, own.id);
    EXPECT_EQ(UserData::instance().lastLobbeyMessageTime, 77);
}

TEST_F(Damage, AFullDiskEndsInAPopupAndKeepsTheIssuedAccount) {
    {
        // The disk is full for this block alone, and the reload further down finds room again. The
        // time limit merely ends the wait; the question checked after the block decides.
        const FullDisk full;
        launch();
        waitUntil("a popup", [&] { return shows("accept") || clock.millis() > 5000; });
    }
    expectQuestion("popup_connectionLost_message");
    // Read before the reload, so that the restart can prove that this very account was stored
    // later and no new one was issued.
    const int issued = UserData::instance().id;
    reloadWith("accept");
    restart();
    EXPECT_EQ(player().id, issued);
}

TEST_F(Damage, ADownloadHasThreeAttemptsAndIsCheckedBeforeItIsKept) {
    // One failure and two corrupt copies use up the three attempts. The first address carries ?r=,
    // the two retries have no query.
    local.faults.failingDownloads["script-data.lua"] = 1;
    local.faults.corruptDownloads["script-data.lua"] = 2;
    launchVeteran();
    expectQuestion("popup_connectionLost_message");
    EXPECT_THAT(fetches("script-data"), ElementsAre(HasSubstr("?r="), Not(HasSubstr("?")), Not(HasSubstr("?"))));
    EXPECT_FALSE(fileExists(device.storage / "assets/script-data.lua"));
    EXPECT_TRUE(*SyncUtil::SYNCYING);

    // The abandoned synchronisation leaves the flag to the next one, which completes.
    local.faults.corruptDownloads["script-data.lua"] = 2;
    // Two corrupt copies leave the third attempt good, so the next load finishes. The start time
    // tells the two loads apart and must be read before the tap.
    const std::int64_t failedLoad = appModel().loadingManager->loadStartAt;
    tap("accept");
    waitUntil("the next load", [&] { return appModel().loadingManager->loadStartAt != failedLoad; });
    EXPECT_TRUE(*SyncUtil::SYNCYING);
    waitUntilLoaded();
    EXPECT_FALSE(*SyncUtil::SYNCYING);
}

TEST_F(Damage, ALocaleThatCannotBeReadChangesNothing) {
    start(account().veteran().locale("../../nowhere"));
    EXPECT_EQ(player().prefs.get(4), "en_US");

    UserPrefs& prefs = *UserData::instance().prefs;
    record(prefs, {Event::COMPLETE, UserPrefs::FATAL_ERROR});
    removeFile(device.storage / "assets/fa_IR.json");
    // The first three requests end in fatalError: twice for a locale that cannot be had, once for
    // en_US, which is already in use. Only fa_IR completes, although its file was just removed.
    for (const char* locale : {"de_DE", "de_DE", "en_US", "fa_IR"}) {
        prefs.changeLocale(locale);
        advance(25ms);
    }
    EXPECT_THAT(events, ElementsAre("fatalError", "fatalError", "fatalError", "complete"));
    restart();
    EXPECT_EQ(Localizations::instance().locale(), "fa_IR");
}

TEST(AssetManifest, RefusesNamesThatLeaveTheFolderAndFlagsThatAreNoBooleans) {
    const ServerObject initial{{"initial", true}};
    const AssetManifest manifest(ServerObject{{"/etc/passwd", initial},
                                              {"../config.xml", initial},
                                              {"a/../../b", initial},
                                              {"", initial},
                                              {"text.png", ServerObject{{"initial", "true"}}},
                                              {"good.png", initial}});
    // Of six names, text.png and good.png remain. In a/../../b the first step up cancels a, and
    // the second leaves the folder. text.png stays an entry, but its flag is text and no boolean,
    // so select() yields good.png alone, the second entry.
    EXPECT_EQ(manifest.entries().size(), 2u);
    const AssetManifest selected = manifest.select(&AssetEntry::initial);
    ASSERT_EQ(selected.entries().size(), 1u);
    EXPECT_EQ(selected.entries()[0], manifest.entries()[1]);
}

} // namespace
} // namespace tests
