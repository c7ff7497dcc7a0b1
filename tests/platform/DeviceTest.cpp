/*
 * Tests the desktop's answers to the calls that the client makes to a phone by name. A recording
 * desktop collects the links, notifications and clipboard text in place of a real one. Nothing
 * comes due until pass moves the manual clock and runs the scheduler.
 */
#include "RecordingDesktop.h"
#include "TemporaryFolder.h"
#include "base/Scheduler.h"
#include "platform/device/DesktopExtension.h"
#include "platform/runtime/Files.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::literals;

class Device : public testing::Test {
protected:
    // A span of zero has its use too: it runs what was left for the next turn.
    void pass(base::Seconds span) {
        clock.advance(span);
        scheduler.runDue();
    }
    // The call wants a point in time, so the delay is added to the clock's present. An interval of
    // 0 means a single reminder, and the result is the id that cancel takes.
    int remind(std::string message, double delayMillis, double intervalMillis = 0) {
        const double time = clock.unixMillis() + delayMillis;
        return std::get<int>(extension.call(
            "localNotification", {""s, "Title"s, message, time, intervalMillis, ""s, ""s, false, -2, ""s, ""s}));
    }
    // Cancelling is the same call, with the id in the ninth place and the other arguments left
    // blank.
    void cancel(int id) { extension.call("localNotification", {""s, ""s, ""s, 0.0, 0.0, ""s, ""s, false, id}); }

    base::ManualClock clock;
    base::Scheduler scheduler{clock};
    base::Scheduler::Scope scope{scheduler};
    tests::RecordingDesktop desktop;
    DesktopExtension extension{desktop, {.id = "device"}};
};

TEST_F(Device, OnlyWebMailAndStoreLinksAreOpened) {
    for (const char* link : {"https://example.org/a?b=c", "HTTP://example.org", "mailto:a@example.org", "cando://x"})
        EXPECT_TRUE(desktop.openLink(link)) << link;
    // The last two contain a good address, but a leading space or a line break is enough to refuse
    // them.
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "", " https://a", "https://a\nb"})
        EXPECT_FALSE(desktop.openLink(link)) << link;
    // A refused link must not reach the desktop at all, so only the four from the first list are
    // there.
    EXPECT_EQ(desktop.links.size(), 4u);
}

TEST_F(Device, RemindersComeOnTimeUntilTheyAreCancelled) {
    remind("repeated", 1000, 5000);
    cancel(remind("cancelled", 1000));
    pass(999ms);
    EXPECT_TRUE(desktop.notifications.empty());
    pass(1ms);
    pass(5s);
    // The repeated reminder came at 1000 and 6000 ms. With -1 it ends without its id being named,
    // so the one due at 11000 ms stays away.
    cancel(-1);
    pass(5s);
    ASSERT_EQ(desktop.notifications.size(), 2u);
    EXPECT_EQ(desktop.notifications[1].message, "repeated");
}

TEST_F(Device, ADesktopSharesToTheClipboardAndGrantsWhatIsAsked) {
    std::vector<std::string> statuses;
    extension.on(ExtensionContext::STATUS, &extension, [&](const base::Event& event) {
        const auto& [code, level] = event.data<ExtensionContext::Status>();
        // An empty level leaves the space at the end, as in "textCopied " below.
        statuses.push_back(code + " " + level);
    });
    // Kind 0 puts the text on the clipboard without the subject, and kind 2 opens the address as a
    // link.
    extension.call("runIntent", {0, "Subject"s, "Come and play"s});
    extension.call("runIntent", {2, "android.intent.action.EDIT"s, "bazaar://details?id=x"s});
    // The permission is granted in the return value at once, and the status event follows a turn
    // later.
    EXPECT_EQ(extension.call("requestPermission", {"android.permission.READ_PHONE_STATE"s, 1312}),
              ExtensionContext::Value(true));
    EXPECT_EQ(extension.call("vibrate", {100}), ExtensionContext::Value());
    EXPECT_TRUE(statuses.empty()) << "the answers come with a later turn, as a phone's would";
    pass(0s);
    EXPECT_EQ(desktop.clipboard, "Come and play");
    EXPECT_THAT(desktop.links, testing::ElementsAre("bazaar://details?id=x"));
    EXPECT_THAT(statuses,
                testing::ElementsAre("textCopied ", "requestPermissionsResult android.permission.READ_PHONE_STATE"));

    const auto info = std::get<ExtensionContext::Record>(extension.call("deviceInfo", {}));
    EXPECT_EQ(info.at("id"), "device");
    // A desktop has no such number, so the id given to the extension serves here as well.
    EXPECT_EQ(info.at("imei"), "device");
    EXPECT_FALSE(info.at("manufacturer").empty());
    EXPECT_FALSE(info.at("model").empty());
}

TEST_F(Device, TheDigestListFollowsAChangedFile) {
    const tests::TemporaryFolder folder;
    const auto list = [&] { return std::get<std::string>(extension.call("md5", {folder.path().string()})); };
    ASSERT_TRUE(writeFile(folder / "a.txt", ""));
    EXPECT_EQ(list(), "a.txt:d41d8cd98f00b204e9800998ecf8427e");
    // The same name with new content must give a new digest, so one remembered from the first call
    // may not be returned.
    ASSERT_TRUE(writeFile(folder / "a.txt", "abc"));
    EXPECT_EQ(list(), "a.txt:900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Device, TheTimeZoneComesFromTheEnvironment) {
    // TZ may hold the bare name, the name after a colon, or a path into the zone files, and all
    // three must come down to the bare name.
    for (const char* zone : {"Asia/Tehran", ":Asia/Tehran", ":/usr/share/zoneinfo/Asia/Tehran"}) {
        ::setenv("TZ", zone, 1);
        EXPECT_EQ(systemTimezone(), "Asia/Tehran") << zone;
    }
    ::unsetenv("TZ");
}

} // namespace
} // namespace platform
