/*
 * Plays a user's way through the message inbox, from the empty list to a request to support, its
 * answer, the conversation and a sender's profile, and then checks the ticks of messages sent over
 * a slow connection. Other players' messages reach the server directly through send, while the
 * user's own are typed on the stage with write. A quit and a fresh launch lie between the sending
 * and the reading of the answer.
 */
#include "client/managers/InboxService.h"
#include "journeys/fixture/Finder.h"
#include "journeys/social/ClanJourney.h"

namespace tests {
namespace {

constexpr int SUPPORT = InboxThread::SUPPORT_ID;

class Inbox : public ClanJourney {
protected:
    void send(TestPlayer& sender, int senderId, const std::string& words) {
        const ServerObject reply =
            sender.ask(SFSCommands::INBOX_BROADCAST,
                       {{"senderId", senderId}, {"receiverIds", ServerArray{me.id}}, {"type", 0}, {"text", words}});
        EXPECT_EQ(reply.getInt("delivered"), 1);
    }
    // Needs me to be set; the account is stored before the launch so that the client comes up as
    // this user.
    void startInInbox() {
        storeAccount(me);
        launch();
        waitUntilLoaded();
        tap("dash-tab-4");
    }
    std::size_t numTicks() { return findAll(stage, "tick").size(); }

    TestPlayer& admin = join(account().veteran().admin());
};

using InboxLook = Bilingual<Inbox>;

TEST_P(InboxLook, SupportIsWrittenToFromTheSettingsAndAnswers) {
    me = start(mia().points(100));
    for (const auto tab : {"dash-tab-4", "dash-tab-3", "dash-tab-4"}) {
        tap(tab);
        advance(1s);
    }
    // Opening the inbox a second time must not add a second label.
    EXPECT_EQ(findAll(stage, loc("inbox_empty_label")).size(), 1u);
    picture("inbox-empty");

    tap("dash-tab-2");
    tap("settingsButton");
    tap("settings-rows > 21");
    // The fourth text runs into the message limit, so three ticks and three requests are expected
    // below.
    for (const auto words :
         {"My book won't open.", "کتابم باز نمی‌شود 😢", "<b>Anybody</b> there?", "Hello?"})
        write(words);
    waitForText("lobby_message_limit");
    for (const auto words : {"My book won't open.", "کتابم باز نمی‌شود 😢", "<b>Anybody</b> there?"})
        expectTheLocalesDirection(words);
    EXPECT_FALSE(shows("back"));
    EXPECT_EQ(numTicks(), 3u);
    EXPECT_EQ(local.requests(SFSCommands::INBOX_BROADCAST).size(), 3u);

    send(ann, ann.id, "Good game!\nAgain\u2028tonight?");
    advance(2s);
    admin.ask(SFSCommands::INBOX_GET_RELATIONS, {{"id", me.id}, {"me", SUPPORT}});
    send(admin, SUPPORT, "Sorry about that! We have opened the book for you, and added a few gems for the wait.");
    quit();
    startInInbox();
    // The later thread stands higher, and the newline and the U+2028 separator each become a full
    // stop and a space in the list.
    EXPECT_LT(reach("Admin").y, reach("Good game!. Again. tonight?").y);
    expectTheLocalesDirection("Good game!. Again. tonight?");
    EXPECT_EQ(InboxService::instance().numUnreads(), 2);
    picture("inbox-threads");

    tap("Admin");
    write("Thank you!");
    // A touch on the header leaves the input; the back key would go on to the screen.
    tapAt({540, 20});
    reach("back");
    advance(1s);
    // The screen's usual back button, in its corner.
    const Rect back = find("back")->boundsOnStage();
    EXPECT_EQ(back, (Rect{40, stage.stageHeight() - 180, 220, 140}));
    EXPECT_EQ(numTicks(), 4u);
    // At the end of the conversation the newest message and its tick stand clear of it.
    for (const auto& tick : findAll(stage, "tick"))
        EXPECT_LE(tick->boundsOnStage().bottom(), back.y);
    picture("inbox-conversation");
    tap("back");

    tap("Ann");
    tap("info");
    waitFor("profile-xp");
}

IN_BOTH_LANGUAGES(InboxLook);

TEST_F(Inbox, OnlyWhatWasDeliveredIsTickedWhateverTheLatency) {
    me = local.create(mia().points(100));
    // Two leading underscores turn the rest into the key of a locale text, filled in here with the
    // sender's name.
    send(admin, SUPPORT, "__popup_invitation_0");
    startInInbox();
    tap(loc("popup_invitation_0", {"Admin"}));
    reach("chat");

    local.faults.latency = 1200ms;
    write("first");
    // Only administrators may name a locale text.
    write("__second");
    write("third");
    EXPECT_EQ(numTicks(), 0u);
    // Three answers at 1.2 s each take 3.6 s even if they come one after another.
    advance(4s);
    // The third tick shows although the second stays hidden, so an answer has to find its own
    // message.
    for (const auto& [words, ticked] : {std::pair{"first", true}, {"__second", false}, {"third", true}})
        EXPECT_EQ(waitFor(words)->parent()->find("tick")->isVisible(), ticked) << words;
}

} // namespace
} // namespace tests
