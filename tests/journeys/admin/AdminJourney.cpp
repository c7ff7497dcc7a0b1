/*
 * Plays the administrator's tools through the real client: chat search, offences and bans, player
 * profiles, support messages, watching battles and restoring an account. Ann and Bob act as
 * players without a screen and prepare what the administrator then finds; most tests start the
 * client in the hidden menu and check both what is drawn and which requests reached the server.
 * Where the order of replies matters, a test raises local.faults.latency for a while. The
 * AdminLook tests run once in each of two languages, those on Admin itself once.
 */
#include "client/controls/StackNavigator.h"
#include "client/controls/groups/TileBackground.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/managers/InboxService.h"
#include "client/managers/TimeManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "journeys/fixture/Finder.h"
#include "journeys/social/ClanJourney.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/TextInput.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Requests name this id as "me" in place of the administrator's own, so that threads are read and
// answered as support.
constexpr int SUPPORT = InboxThread::SUPPORT_ID;

/// Mia is an administrator. Ann leads a clan, and Bob is in it.
class Admin : public ClanJourney {
protected:
    Admin() {
        found(ann);
        enrol(bob);
    }

    // The finger has to stay down: a short tap on the hidden button opens nothing. Needs a screen
    // that holds the button, and returns once the menu's first tool is in reach.
    void openMenu() {
        const Point place = reachHidden("adminButton");
        touch(TouchPhase::Began, place);
        advance(1.1s);
        touch(TouchPhase::Ended, place);
        reach("Players");
    }
    void startInMenu(const AccountBuilder& builder = mia().points(100).admin()) {
        me = start(builder);
        openMenu();
    }
    // The half second lets the answer arrive, unless the test has set a longer latency.
    void search(const std::string& pattern) {
        type("pattern", pattern);
        pressKey(Key::Enter);
        advance(0.5s);
    }
    // The writer says the words in the clan's chat and the reporter reports the very row that came
    // of it; code 0 means that the server took the report. The wait sets offences made in a row at
    // least 2 s apart.
    void offend(TestPlayer& writer, TestPlayer& reporter, const std::string& words) {
        const ServerObject row = say(writer, {{"t", words}});
        EXPECT_EQ(reporter.code(SFSCommands::LOBBY_REPORT, row, reporter.roomOf("lobbies")), 0);
        advance(2s);
    }
    // Restarts the client with an account that exists already, where start() would make a new one.
    // It leaves `me` as it was, so that still names the administrator.
    void playAs(const Credentials& credentials) {
        quit();
        storeAccount(credentials);
        launch();
        waitUntilLoaded();
    }
    /// The profile stays open over the screen that its button pushes.
    void leaveProfileFor(std::string_view button) {
        tap(button);
        pressBack();
        advance(1s);
    }
    /// Whether the screen on top lies on the moving tiles.
    bool tiled() {
        // Looks at the screen's direct children alone, so an open popup makes no difference.
        const auto& children = navigator().activeScreen()->children();
        return std::ranges::any_of(children,
                                   [](const auto& child) { return dynamic_cast<TileBackground*>(child.get()); });
    }
    /// The texts of the row that shows this one: each keeps to its own box, the boxes to the row, and no two of them,
    /// nor one and a picture, meet.
    void expectLaidOut(std::string_view rowText) {
        // The row is taken to be the direct parent of the label with this text.
        const auto& row = *waitFor(rowText)->parent();
        std::vector<std::pair<std::string, Rect>> boxes;
        // A std::function and not auto, because the lambda calls itself for the children.
        const std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& object) {
            if (const auto* label = dynamic_cast<const Label*>(&object); label && !label->text().empty()) {
                // Height is compared apart from the bounds below: text that wraps to more lines
                // than its box holds would not show in the box's own bounds.
                const Size room = const_cast<Label&>(*label).textSize();
                const Rect box = object.boundsOnStage();
                EXPECT_LE(room.height, box.height) << label->text();
                const Rect inside = row.boundsOnStage();
                EXPECT_TRUE(box.x >= inside.x && box.y >= inside.y && box.right() <= inside.right() &&
                            box.bottom() <= inside.bottom())
                    << label->text() << " leaves the row";
                for (const auto& [other, otherBox] : boxes)
                    EXPECT_TRUE(box.intersection(otherBox).isEmpty()) << label->text() << " meets " << other;
                boxes.emplace_back(label->text(), box);
            } else if (dynamic_cast<const ImageLoader*>(&object)) {
                boxes.emplace_back("a picture", object.boundsOnStage());
            }
            if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
                for (const auto& child : sprite->children())
                    collect(*child);
        };
        collect(row);
        // With a single box there would have been nothing to compare, and the checks above would
        // have passed for no reason.
        EXPECT_GE(boxes.size(), 2u);
    }
    // The cast is to a reference, so a target that is no text input throws and ends the test.
    std::string typedIn(std::string_view input) { return dynamic_cast<TextInput&>(*waitFor(input)).text(); }
    /// Whether the row that shows this text has that skin.
    bool wears(std::string_view rowText, const Texture& skin) {
        // Expects the text to lie directly in a LayoutGroup whose skin is an Image; anything else
        // throws.
        const auto& row = dynamic_cast<LayoutGroup&>(*waitFor(rowText)->parent());
        return dynamic_cast<Image&>(*row.backgroundSkin()).texture() == skin;
    }

    // Must stand before bob: members are initialised in this order, and he joins with this
    // account. It is kept because playAs() and the restore need his password.
    const Credentials bobsAccount = local.create(account().veteran().name("Bob"));
    TestPlayer& bob = join(bobsAccount);
};

using AdminLook = Bilingual<Admin>;

// Follows three reports through the chat search, the list of offences and the ban popup, and then
// looks at the ban from Bob's side. Two messages are Bob's and one is Ann's, so that a ban on Bob
// must mark two rows and spare the third.
TEST_P(AdminLook, AReportedMessageIsFoundAndItsSenderSeesTheBan) {
    offend(bob, ann, "You are all\r\nrotten turnips");
    offend(ann, bob, "خودت شلغمی!");
    offend(bob, ann, "Turnips, every one of you");
    startInMenu();
    picture("admin-menu");
    // Of the tools, only the chat search and the ban history lie on the moving tiles.
    EXPECT_FALSE(tiled());

    tap("Search Chat");
    EXPECT_EQ(waitFor("pattern")->height(), 128);
    EXPECT_TRUE(tiled());
    // A second search before the first is answered shares its listener, so only the first answer shows.
    local.faults.latency = 1s;
    // Without its first letter the pattern fits both "Turnips" and "turnips", whatever the search
    // makes of capitals.
    search("urnips");
    search("شلغم");
    advance(3s);
    local.faults.latency = 0s;
    EXPECT_FALSE(shows("خودت شلغمی!"));
    // Both searches did reach the server, so the missing row is due to the client's handling of
    // the answers.
    EXPECT_EQ(local.requests(SFSCommands::SEARCH_IN_CHATS).size(), 2u);
    // A smaller y is higher up: the later message stands above the earlier one.
    EXPECT_LT(reach("Turnips, every one of you").y, reach("You are all\r\nrotten turnips").y);
    picture("admin-search-chat");
    expectLaidOut("Turnips, every one of you");
    tap("back");

    tap("Offends");
    // The list of offences shows the line break as one space, while the chat search kept it.
    reach("You are all rotten turnips");
    EXPECT_FALSE(tiled());
    // Each row has a ban button of its own, so it is looked up within the row of this message and
    // not by name on the whole stage.
    tapAt(find("You are all rotten turnips")->parent()->find("ban")->boundsOnStage().center());
    EXPECT_EQ(typedIn("length"), "12");
    for (const auto& [input, height] : {std::pair{"id", 128}, {"length", 128}, {"message", 300}})
        EXPECT_EQ(waitFor(input)->height(), height) << input;
    EXPECT_THAT(typedIn("message"), HasSubstr("]: You are all rotten turnips\n"));
    // The popup counts the player's earlier bans, in the same Persian words in both languages. The
    // count goes from 0 to 2 with the two bans below.
    waitFor("سوابق: 0");
    // What is no number goes as 0, and the server judges it.
    type("length", "");
    tap("accept");
    waitFor("سوابق: 1");
    EXPECT_EQ(lastRequest(SFSCommands::BAN).getInt("len"), 0);
    // The popup stays open after a ban, so a second one can be sent from it at once, and "decline"
    // has to close it in the end.
    type("length", "24");
    tap("accept");
    waitForText("popup_ban_response_0");
    waitFor("سوابق: 2");
    EXPECT_EQ(lastRequest(SFSCommands::BAN),
              (ServerObject{{"id", bob.id}, {"len", 24}, {"mode", 2}, {"msg", typedIn("message")}}));
    picture("admin-ban");
    tap("decline");

    advance(0.5s);
    picture("admin-infractions");
    expectLaidOut("Turnips, every one of you");
    const Texture banned = MainTheme::itemRendererBulgyDangerSkinTexture();
    // The ban is on Bob and not on one message: both his rows change, though it was given from
    // only one of them.
    EXPECT_TRUE(wears("Turnips, every one of you", banned));
    EXPECT_TRUE(wears("You are all rotten turnips", banned));
    EXPECT_FALSE(wears("خودت شلغمی!", banned));

    playAs(bobsAccount);
    // His clan's room was there before its page: that chat opens; the public one shows why he may not write.
    openSocial("page-10 > chat");
    openTab(3, "page-14");
    advance(1s);
    EXPECT_THAT(text(), HasSubstr("rotten turnips"));
    EXPECT_FALSE(shows("page-14 > chat"));
}

// Goes from screen to screen by way of profiles: from the search to the reports a player made, on
// to his offences and to his bans, and back again.
TEST_P(AdminLook, AProfileLeadsToThePlayersOffencesReportsAndBans) {
    // Each of the two writes one message and reports the other's. Bob's "reports" must therefore
    // show "Cabbages!", and his "offends" must show "Turnips!".
    offend(bob, ann, "Turnips!");
    offend(ann, bob, "Cabbages!");
    startInMenu();
    tap("Players");
    type("pattern", "!1234567890123456789");
    EXPECT_FALSE(tiled());
    // The input keeps 16 of the 20 characters: the sign and 15 digits.
    EXPECT_EQ(typedIn("pattern"), "!123456789012345");
    // Two letters of a name are too few. The pattern is turned down on the client, and the list of
    // requests below has no entry for it.
    search("Bo");
    waitFor("Wrong Pattern!");
    search("#zz");
    search("Ann");
    search(fmt::format("!{}", bob.id));
    // The first character chooses the key: "#" sends a tag, "!" an id, and no sign a name. The
    // sign itself is not sent.
    EXPECT_THAT(local.requests(AdminCommands::PLAYERS_GET),
                ElementsAre(ServerObject{{"tag", "zz"}}, ServerObject{{"name", "Ann"}}, ServerObject{{"id", bob.id}}));
    advance(3s);
    picture("admin-players");
    expectLaidOut("Bob");

    tap("Bob");
    reach("reports");
    advance(2s);
    picture("admin-profile");
    tap("issues");
    reach("inboxScreen > chat");
    EXPECT_EQ(lastRequest(SFSCommands::INBOX_GET_RELATIONS), (ServerObject{{"id", bob.id}, {"me", SUPPORT}}));
    tap("back");
    advance(1s);
    search(fmt::format("!{}", bob.id));
    tap("Bob");
    reach("reports");
    pressBack();
    tap("Bob");
    leaveProfileFor("reports");
    waitFor(fmt::format("Reports of -{}", bob.id));
    reach("Cabbages!");
    EXPECT_FALSE(shows("Turnips!"));

    tap("reporter");
    leaveProfileFor("offends");
    reach("Turnips!");
    // Bob is both the reporter of the one message and the offender of the other, so either button
    // leads to his profile and the ban falls on him.
    tap("offender");
    tap("ban");
    type("length", "1");
    type("message", "Mind your words.");
    tap("accept");
    waitForText("popup_ban_response_0");
    tap("decline");
    leaveProfileFor("banns");
    EXPECT_TRUE(wears("Mind your words.", MainTheme::itemRendererDangerSkinTexture()));
    EXPECT_TRUE(tiled());
    advance(1s);
    picture("admin-bans");
    expectLaidOut("Mind your words.");
    // The second visit shows that a row still opens the profile after that has been closed once.
    for (int visit = 0; visit < 2; ++visit) {
        tap("Mind your words.");
        reach("reports");
        pressBack();
        advance(1s);
    }

    tap("back");
    // The row goes at once, whatever the server makes of it.
    local.faults.latency = 1s;
    // With 1 s of latency the answer cannot have come when the next line looks for the row.
    tap("delete");
    EXPECT_FALSE(shows("Turnips!"));
    local.faults.latency = 0s;
    tap("back");
    // A row measures a ban against the device's time of the run's first ban row, however the clock moves on.
    timeManager().setNow(timeManager().now() + 3601);
    tap("reporter");
    leaveProfileFor("banns");
    EXPECT_TRUE(wears("Mind your words.", MainTheme::itemRendererDangerSkinTexture()));

    quit();
    // The client is down, so the base class moves the clock; the journey's own advance() lets
    // frames pass. A ban of length 1 is over after 3601 s.
    ServerTest::advance(3601s);
    launch();
    waitUntilLoaded();
    openMenu();
    tap("Players");
    search(fmt::format("!{}", bob.id));
    tap("Bob");
    leaveProfileFor("banns");
    // The new run measures its first ban row against the later time, so the same ban now wears the
    // plain skin.
    EXPECT_TRUE(wears("Mind your words.", MainTheme::itemRendererUpSkinTexture()));
    // Two offences were reported and one was deleted: the server did carry the deletion out.
    EXPECT_EQ(join(account().admin()).ask(SFSCommands::INFRACTIONS_GET).getArray("data").size(), 1);
}

TEST_P(AdminLook, SupportIsAnsweredAndABroadcastArrives) {
    bob.ask(SFSCommands::INBOX_BROADCAST,
            {{"senderId", bob.id}, {"receiverIds", ServerArray{SUPPORT}}, {"type", 0}, {"text", "Where are my gems?"}});
    startInMenu();
    tap("Push Message");
    for (const auto& [input, height] : {std::pair{"message", 200}, {"data", 100}, {"receivers", 300}})
        EXPECT_EQ(waitFor(input)->height(), height) << input;
    // Nothing is filled in yet, and the message is complained of first. The receivers come up only
    // once there is a message.
    tap("accept");
    waitFor("Message can not be emrty.");
    type("message", "A new season has begun!");
    tap("accept");
    waitFor("Insert a receiver.");
    // A piece that is no number stands for the id 0, which the server finds no account for.
    type("receivers", fmt::format("{}, {},", ann.id, me.id));
    tap("push > more");
    tap("accept");
    // The trailing comma leaves an empty last piece, so three ids go out and two are delivered.
    waitFor("2 messages delivered.");
    EXPECT_TRUE(lastRequest(SFSCommands::INBOX_BROADCAST).getBool("isPush"));
    EXPECT_EQ(lastRequest(SFSCommands::INBOX_BROADCAST).getInt("type"), 0);
    EXPECT_EQ(lastRequest(SFSCommands::INBOX_BROADCAST).getArray("receiverIds"), (ServerArray{ann.id, me.id, 0}));
    picture("admin-broadcast");
    // The note of the first delivery may still be drawn, so the second broadcast is recognised by
    // the number of requests instead of by a text.
    const std::size_t sent = local.requests(SFSCommands::INBOX_BROADCAST).size();
    tap("type > more");
    tap("accept");
    waitUntil("a link message", [&] { return local.requests(SFSCommands::INBOX_BROADCAST).size() == sent + 1; });
    EXPECT_EQ(lastRequest(SFSCommands::INBOX_BROADCAST).getInt("type"), 50);

    restart();
    openMenu();
    tap("Track Issues");
    reach("Bob");
    EXPECT_FALSE(tiled());
    expectTheLocalesDirection("Where are my gems?");
    picture("admin-issues");
    tap("Where are my gems?");
    EXPECT_EQ(lastRequest(SFSCommands::INBOX_GET_RELATIONS), (ServerObject{{"id", bob.id}, {"me", SUPPORT}}));
    for (const auto words : {"One", "moment", "please.", "Found them!"})
        write(words);
    const ServerArray received = bob.ask(SFSCommands::INBOX_GET_RELATIONS, {{"id", SUPPORT}}).getArray("data");
    // Bob's question has index 0 and the four answers follow it, so the last is at 4.
    EXPECT_EQ(received.getObject(4).getText("text"), "Found them!");
    EXPECT_EQ(received.getObject(4).getInt("senderId"), SUPPORT);

    // The administrator's own inbox is none the worse for it. A touch on the header leaves the input.
    tapAt({540, 20});
    // Three steps back lead from the thread over the list of issues and the menu to the dashboard.
    for (int screen = 0; screen < 3; ++screen) {
        tap("back");
        advance(1s);
    }
    tap("dash-tab-4");
    reach("A new season has begun!");
    // The broadcast went to Mia's own id and shows here; Bob's thread belongs to support and must
    // not.
    EXPECT_FALSE(shows("Bob"));
}

TEST_P(AdminLook, ARunningBattleIsWatchedFromTheList) {
    // Watching needs no ticket.
    startInMenu(mia().points(100).admin().tickets(0));
    tap("Spectate Battles");
    advance(1s);
    EXPECT_FALSE(tiled());
    // Two players who ask for the same battle are matched with each other, which gives the list a
    // battle to show.
    for (TestPlayer* fighter : {&ann, &named("Cleo")})
        fighter->sendRequest(SFSCommands::BATTLE_START, {{"index", 0}});
    waitFor("Cleo");
    waitFor(StrUtils::toTimeFormat(5));
    picture("admin-battles");
    expectLaidOut("Cleo");

    tap("Ann");
    reach("leave", 20s);
    EXPECT_TRUE(latestBattle()->isSpectator());
    // The room that feeds the list is left while a battle is watched. That Cleo's row is there
    // after leaving shows that the list is fed again.
    EXPECT_EQ(connection().getRoomByName("spectate battles"), nullptr);
    tap("leave");
    reach("spectateScreen > Cleo");
    pressBack();
    reach("Players");
}

// Tries each way in which a restore can fail, and then restarts to see which account the device
// holds.
TEST_P(AdminLook, ARestoreReplacesTheStoredAccountOnlyOnceItHasLoggedIn) {
    startInMenu();
    tap("Restore");
    tap("decline");
    waitUntilGone("account");
    tap("Restore");
    for (const auto input : {"account", "password"})
        EXPECT_EQ(waitFor(input)->height(), 128) << input;
    type("account", "99999999999");
    tap("accept");
    waitForText("popup_select_inputs_size");
    type("password", "mistyped");
    tap("accept");
    // The id is all digits but too large for a 32-bit int, and it is refused with the text for
    // what is no number.
    waitFor("The id must be a number.");
    picture("admin-restore");
    type("account", std::to_string(bob.id));
    tap("accept");
    waitForText("popup_loginError_3_message");

    // The id was right and the password wrong. The restart shows that the failed login has not
    // replaced the stored account.
    restart();
    EXPECT_EQ(player().id, me.id);
    openMenu();
    tap("Restore");
    type("account", std::to_string(bob.id));
    type("password", bobsAccount.password);
    tap("accept");
    // isLoaded() comes first, so the player is not asked for while the other account is still
    // loading.
    waitUntil("the other account", [&] { return appModel().isLoaded() && player().id == bob.id; });
    restart();
    EXPECT_EQ(player().id, bob.id);
}

TEST_P(AdminLook, TheLongestNamesAndMessagesKeepToTheirRows) {
    // A name of 12 letters in a clan of 16 writes as much as a chat takes.
    TestPlayer& writer = named("Maximilianus", 900);
    found(writer, {{"name", "Knights of Dawns"}});
    say(writer, {{"t", "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
                       "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostru"}});
    advance(2s);
    startInMenu();
    tap("Search Chat");
    search("ipsum");
    expectLaidOut("Maximilianus");
    tap("back");
    tap("Players");
    search("Maximilianus");
    expectLaidOut("Maximilianus");
}

IN_BOTH_LANGUAGES(AdminLook);

TEST_F(Admin, ATapOnTheHiddenButtonOpensNothingAndOtherPlayersHaveNoWayIn) {
    start(mia().points(100).admin());
    tapAt(reachHidden("adminButton"));
    // Waits longer than the 1.1 s for which openMenu() holds the button, so that a menu opening
    // late would be noticed.
    advance(2s);
    EXPECT_EQ(navigator().activeScreenId(), DASHBOARD_SCREEN);

    playAs(bobsAccount);
    tap("profileButton");
    waitFor("profile-xp");
    // shows() finds only what is drawn, and this button is at alpha 0 even for an administrator;
    // its absence has to be checked on the stage itself.
    EXPECT_TRUE(findAll(stage, "adminButton", true).empty());
    EXPECT_FALSE(shows("banns"));
}

TEST_F(Admin, TheIssuesAreNotTakenForTheThreadsOfTheLogin) {
    bob.ask(SFSCommands::INBOX_BROADCAST,
            {{"senderId", bob.id}, {"receiverIds", ServerArray{SUPPORT}}, {"type", 0}, {"text", "Where are my gems?"}});
    startInMenu();
    // As every load does, the administrator's own threads are asked for, and the answer is still on its way.
    local.faults.latency = 1s;
    InboxService::instance().requestThreads();
    // The screen opens while the other answer is still pending. Bob appears only if the
    // administrator's own threads are not taken for the issues.
    tap("Track Issues");
    reach("Bob");
}

} // namespace
} // namespace tests
