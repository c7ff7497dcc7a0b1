/*
 * Drives the clan chat on "page-10" and the public chat on "page-14": texts, emotes, replies,
 * reports, bans, unread counts, and the battle requests that appear as rows. Other players speak
 * through say(), while Mia types through write() or taps, and the checks look at the screen, at
 * what Ann received and at the requests the server got. Texts that one sender writes in a row
 * share a balloon, so tests that need separate rows let two people take turns. Delayed replies and
 * added latency open the short gaps in which a ban, a second tap or a late room matters.
 */
#include "base/Text.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/UserData.h"
#include "client/themes/MainTheme.h"
#include "core/utils/ChatText.h"
#include "journeys/social/ClanJourney.h"
#include "platform/text/TextLayout.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/TextInput.h"
#include "server/Server.h"

namespace tests {
namespace {

using client::loc;
using testing::HasSubstr;
using testing::SizeIs;

constexpr std::string_view MESSAGE = SFSCommands::LOBBY_PUBLIC_MESSAGE;

class Chat : public ClanJourney {
protected:
    // say() needs a room of the group it speaks in, so a player has to enter the public one before
    // writing to "publics".
    TestPlayer& inPublic(TestPlayer& player) {
        player.ask(SFSCommands::LOBBY_PUBLIC);
        return player;
    }
    // Finds the label by its whole text, which already shows that tags were printed as typed. The
    // text may be as wide as its balloon, but has to end above the balloon's lower edge.
    void expectInsideItsBalloon(const std::string& words) {
        const auto label = std::dynamic_pointer_cast<Label>(waitFor(words));
        EXPECT_FALSE(label->format().markup);
        EXPECT_LE(label->textSize().width, label->parent()->width());
        EXPECT_LT(label->y() + label->textSize().height, label->parent()->height());
    }
    /// Ann and Bob take turns, so that each text is a row.
    void chatter(TestPlayer& bob, int from, int to) {
        for (int line = from; line < to; ++line)
            say(line % 2 ? ann : bob, {{"t", "line " + std::to_string(line)}});
    }
};
using ChatInBothLanguages = Bilingual<Chat>;
IN_BOTH_LANGUAGES(ChatInBothLanguages);

TEST_P(ChatInBothLanguages, CarriesTextsEmotesRepliesAndReports) {
    startAsMember();
    const std::string greeting = "Welcome to the clan, Mia! 🎉";
    say(ann, {{"t", greeting}});
    write("سلام به همه 👋");
    write("Glad to be here");
    // Two texts sent one after the other by the same player become one balloon, joined by a line
    // break.
    expectInsideItsBalloon("سلام به همه 👋\nGlad to be here");
    for (const std::string& words : {greeting, std::string("سلام به همه 👋\nGlad to be here")})
        expectTheLocalesDirection(words);
    // A touch elsewhere leaves the input; the back key would go on to the dashboard.
    drag({540, 500}, {540, 700});
    advance(0.2s);

    tap("emotes");
    reach("emote-3");
    picture("chat-emote-picker");
    tap("emote-3");
    waitFor("messages > emote");
    // Ann's last message shows what was sent, not just what the own screen drew.
    EXPECT_EQ(ann.last(MESSAGE).getInt("e"), 3);
    say(ann, {{"m", 51}, {"e", 1}});

    tap(greeting);
    reach(loc("lobby_reply"));
    advance(0.5s);
    picture("chat-menu");
    tapText("lobby_reply");
    // Typed text too runs the locale's way, from the first letter on.
    const auto input = std::dynamic_pointer_cast<TextInput>(waitFor("chat-input"));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->height(), 120);
    EXPECT_EQ(input->format().direction, isRightToLeft() ? TextDirection::Rtl : TextDirection::Ltr);
    EXPECT_FALSE(input->format().autoDirection);
    write("Thanks!");
    // A reply quotes the sender's name and the beginning of the text, here its first 20
    // characters, before the answer on the next line.
    EXPECT_EQ(ann.last(MESSAGE).getText("t"), "@Ann: Welcome to the clan,... :\nThanks!");
    picture("chat-clan");
    EXPECT_EQ(fontSizeOf(greeting), client::MainTheme::gameFontSize);
    // The sender's name is written plainly in its colour, without the outline of a shadowed label.
    const auto sender = std::dynamic_pointer_cast<Label>(waitFor("messages > Ann"));
    EXPECT_EQ(sender->format().glow, TextGlow{});
    EXPECT_EQ(sender->format().shadow, TextShadow{});

    tap(greeting);
    tapText("lobby_report");
    reach("accept");
    advance(0.5s);
    picture("chat-report");
    tap("decline");
    advance(0.5s);
    // Declining the confirmation must send nothing.
    EXPECT_THAT(local.requests(SFSCommands::LOBBY_REPORT), SizeIs(0));
    // The same row is reported twice: the first report is taken with 0, the second is turned down
    // with -3.
    for (const char* verdict : {"lobby_report_response_0", "lobby_report_response_-3"}) {
        tap(greeting);
        tapText("lobby_report");
        tap("accept");
        waitForText(verdict);
    }
}

TEST_P(ChatInBothLanguages, KeepsHostileTextInsideItsBalloon) {
    // Markup, quotes with placeholders, marks that turn the writing direction, and 160 letters
    // without a place to break. Each has to appear literally and stay within its balloon.
    const std::vector<std::string> texts{"<font color=\"#FF0000\">red</font><br>&amp;",
                                         "'; DROP TABLE chats; -- \"# %s {0}", "\u202Egnp.exe \u2066open",
                                         std::string(160, 'W')};
    TestPlayer& bob = inPublic(named("WWWWWWWWWWWW"));
    inPublic(ann);
    // Sent before the client starts, so the rows come to it as history. The senders alternate,
    // which keeps each text in a balloon of its own.
    for (std::size_t index = 0; index < texts.size(); ++index)
        say(index % 2 ? ann : bob, {{"t", texts[index]}}, "publics");
    startOutside();
    openTab(3, "page-14");
    write("Behave, please.");
    EXPECT_EQ(ann.last(MESSAGE).getText("s"), "Mia");
    for (const std::string& words : texts)
        expectInsideItsBalloon(words);
    picture("chat-public");
}

TEST_P(ChatInBothLanguages, ANameDoesNotTurnTheSentence) {
    startAsMember();
    for (const std::string name : {"Bob 7!", "سارا!"}) {
        enrol(named(name));
        const auto notice = std::dynamic_pointer_cast<Label>(
            waitFor(base::replaceAll(loc("lobby_comment_join"), "#", StrUtils::getNumber(name))));
        // A label that took its direction from the first letter would turn when the name is in the
        // other script, so the layout's direction is compared with the one that the format asks
        // for.
        EXPECT_EQ(TextLayout(notice->text(), notice->format()).directionAt(0), notice->format().direction);
    }
    picture("chat-names");
}

TEST_P(ChatInBothLanguages, ShowsABanInPlaceOfTheChatsThatWaitForTheirRoom) {
    // The clan's room arrives two seconds late, so the page is built while the ban is known and
    // the room is not. Where the room is there already, the clan chat opens in spite of the ban,
    // as a later test shows.
    local.faults.lateReplies["lobbyInfo"] = 2s;
    startAsMember(mia().banned(2));
    waitFor("page-10 > Mind your words.");
    expectTheLocalesDirection("Mind your words.");
    EXPECT_FALSE(shows("chat"));
    picture("chat-banned");
    openTab(3, "page-14 > Mind your words.");
}

TEST_P(ChatInBothLanguages, LeadsToAClanBattle) {
    startAsMember();
    tap("clan-battle");
    reach("challenge-1");
    advance(1s);
    picture("clan-battle-modes");
    tap("challenge-1");
    waitForText("lobby_battle_me");
    advance(0.5s);
    picture("clan-battle-waiting");
    // Opened while the request still waits, so that the battle starts with a popup on the screen.
    tap("emotes");
    reach("emote-picker");
    // The last message that Ann received is the player's request; sending its "bid" back joins
    // that battle instead of asking for another. The mode checked below is 1, after the button
    // "challenge-1".
    say(ann, {{"m", 30}, {"st", 0}, {"bid", ann.last(MESSAGE).getInt("bid")}});
    waitForHand();
    EXPECT_EQ(ann.last(SFSCommands::BATTLE_START).getInt("mode"), 1);
    // Starting the battle closes no window: the picker stays until the player closes it.
    EXPECT_TRUE(shows("emote-picker"));
}

TEST_P(ChatInBothLanguages, AClanMatesBattleIsAcceptedAndAnotherWatched) {
    startAsMember();
    // Without a "bid" the message asks for a new battle, which the player can accept from the row.
    say(ann, {{"m", 30}, {"st", 0}});
    tapText("lobby_battle_accept");
    waitForHand();
    topple(1);
    leaveBattle();
    waitForText("lobby_battle_ended", {"Ann", "Mia"});

    TestPlayer& bob = enrol(named("Bob"));
    // The inner call lets Ann ask and returns the reply with the battle's "bid", and Bob joins
    // with it. The battle is then between two others, so the row offers to watch.
    say(bob, {{"m", 30}, {"st", 0}, {"bid", say(ann, {{"m", 30}, {"st", 0}}).getInt("bid")}});
    reach(loc("lobby_battle_spectate"));
    advance(5s);
    picture("clan-battle-rows");
    // The footer's buttons show their icons at the pictures' own sizes.
    for (const auto& [button, icon] : {std::pair{"chat", "socials/icon-text"},
                                       {"emotes", "socials/icon-emote"},
                                       {"clan-battle", "socials/icon-battle"}}) {
        const auto& shown = std::dynamic_pointer_cast<Button>(find(button))->defaultIcon();
        EXPECT_EQ((Size{shown->width(), shown->height()}), client::getTexture(icon).size()) << button;
    }
    tapText("lobby_battle_spectate");
    reach("leave", 20s);
    EXPECT_THAT(text(), HasSubstr("Bob"));
}

TEST_F(Chat, TheOwnBattleRequestLocksThePageUntilItIsWithdrawn) {
    startAsMember();
    // The tab is pressed by its position, because it is meant to be out of reach; the page staying
    // away is the proof of the lock.
    const auto askForBattle = [this] {
        tap("clan-battle");
        tap("challenge-0");
        waitForText("lobby_battle_me");
        tapAt(waitFor("social-tabs > tab-3")->boundsOnStage().center());
        advance(1s);
        EXPECT_FALSE(shows("page-14"));
    };
    askForBattle();
    tap("battle-action");
    waitUntilGone("battle-action");

    askForBattle();
    // The request is ended a second time without the button: the player's own connection sends the
    // request's "bid" back while the application is inactive. On return the tabs have to be free,
    // though nothing was tapped.
    application.setActive(false);
    client::connection().sendExtensionRequest(MESSAGE, {{"m", 30}, {"st", 0}, {"bid", ann.last(MESSAGE).getInt("bid")}},
                                              client::connection().getLobby().get());
    advance(1s);
    application.setActive(true);
    openTab(3, "page-14");
}

TEST_F(Chat, TheOwnBattleRequestStaysInReachHoweverMuchIsSaidAfterIt) {
    startAsMember();
    tap("clan-battle");
    tap("challenge-0");
    // Ten more rows would push the request out of view; its button still has to be in reach
    // without scrolling.
    for (int row = 0; row < 10; ++row) {
        advance(1.1s);
        say(ann, {{"m", 51}, {"e", 1}});
    }
    tap("battle-action");
    reach("dash-tab-2");
}

TEST_F(Chat, ATapOnTheBattleRowThatIsSelectedAlreadySendsNothing) {
    startAsMember();
    tap("clan-battle");
    tap("challenge-0");
    waitForText("lobby_battle_me");
    const auto asked = local.requests(MESSAGE).size();
    // With a second of latency the second tap falls before the answer to the first, while the row
    // still stands. Set after the request itself, so that only the taps are slowed.
    local.faults.latency = 1s;
    tap("battle-action");
    tap("battle-action");
    waitUntilGone("battle-action");
    // One message more than before: the first tap's.
    EXPECT_THAT(local.requests(MESSAGE), SizeIs(asked + 1));
}

TEST_F(Chat, AFullRowWaitsForSomebodyElse) {
    startAsMember();
    // A row holds five lines, so the sixth text is refused by the client and no request leaves.
    for (int line = 0; line < 6; ++line)
        write("again");
    waitForText("lobby_message_limit");
    EXPECT_THAT(local.requests(MESSAGE), SizeIs(5));
    say(ann, {{"t", "Yes?"}});
    advance(0.1s);
    // Enter alone is enough, as the refused text is still in the input. Ann's row in between has
    // ended the full one, so "again" now starts a balloon of its own.
    pressKey(Key::Enter);
    waitFor("messages > again");
}

TEST_F(Chat, ARowIsFullByTheLinesThatTheScreenShows) {
    startAsMember();
    // As another client might send it, past the input, which makes every break a blank.
    client::connection().sendExtensionRequest(MESSAGE, {{"t", "1\u20282\u20293\r\n4"}},
                                              client::connection().lobbyManager->lobby.get());
    advance(0.5s);
    write("5");
    const auto row = std::dynamic_pointer_cast<Label>(waitFor("messages > 1\u20282\u20293\r\n4\n5"));
    EXPECT_EQ(TextLayout(row->text(), row->format()).lineCount(), core::ChatText::countLines(row->text()));
    // The limit counts breaks by itself, apart from the layout. Should the two disagree about one
    // of these, a row could grow taller on the screen than the limit allows.
    for (const char* lineBreak : {"\n", "\r", "\r\n", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
        const std::string text = std::string("a") + lineBreak + "b";
        EXPECT_EQ(TextLayout(text, row->format()).lineCount(), core::ChatText::countLines(text)) << text;
    }

    const std::size_t sent = local.requests(MESSAGE).size();
    write("6");
    waitForText("lobby_message_limit");
    EXPECT_THAT(local.requests(MESSAGE), SizeIs(sent));
}

TEST_F(Chat, FollowsNewRowsUnlessThePlayerReadsOlderOnes) {
    startAsMember();
    TestPlayer& bob = enrol(named("Bob"));
    chatter(bob, 0, 30);
    reach("line 29");
    // Pulls the list down to older rows, so the next row must not move it.
    drag({540, 500}, {540, 1400});
    chatter(bob, 30, 31);
    advance(1s);
    EXPECT_FALSE(shows("line 30"));
    reach("clan-header");

    // Back at the end of the list, following has to start again with the next rows.
    scrollTo("line 30");
    drag({540, 1400}, {540, 900});
    advance(1s);
    chatter(bob, 31, 36);
    reach("line 35");
}

TEST_F(Chat, CountsUnreadRowsAndSurvivesARestartOfTheServer) {
    startAsMember();
    TestPlayer& bob = enrol(named("Bob"));
    // After the restart the chat is not opened, so the three rows that follow count as unread on
    // the dashboard's tab.
    restart();
    advance(2s);
    chatter(bob, 0, 3);
    waitFor("dash-tab-3 > 3");

    // The client leaves before the server restarts and comes back after it, so the rows it finds
    // can only come from what the server kept.
    quit();
    local.restart();
    launch();
    waitUntilLoaded();
    openSocial("clan-header > Night Owls");
    reach("line 2");
}

TEST_F(Chat, WhatComesWhileTheClanChatIsOpenIsRead) {
    startAsMember();
    TestPlayer& bob = enrol(named("Bob"));
    advance(1s);
    // As if every row so far had come before the page could mark it read: the page marks it before it is counted.
    client::UserData::instance().lastLobbeyMessageTime = 0;
    write("Hello, Bob!");
    EXPECT_FALSE(shows("dash-tab-3 > badge"));
    say(bob, {{"t", "Hi"}});
    advance(1s);
    EXPECT_FALSE(shows("dash-tab-3 > badge"));
}

TEST_F(Chat, ABannedPlayersClanChatOpensWhenItsRoomWasThereAlready) {
    startAsMember(mia().banned(2));
    // The counterpart of the late room above: the ban takes the public chat only, and the clan's
    // opens as usual.
    EXPECT_TRUE(shows("page-10 > chat"));
    openTab(3, "page-14 > Mind your words.");
}

TEST_F(Chat, ABanSinceTheLoginShowsInThePublicChat) {
    // The ban comes after the login, so the client learns of it only on opening the public chat.
    startOutside();
    join(account().veteran().admin())
        .ask(SFSCommands::BAN, {{"id", me.id}, {"mode", 2}, {"len", 3}, {"msg", "Cool down."}});
    openTab(3, "page-14 > Cool down.");
}

TEST_F(Chat, ABanInTheMiddleOfAChatIsExplained) {
    startAsMember();
    openTab(3, "page-14 > chat");
    join(account().veteran().admin())
        .ask(SFSCommands::BAN, {{"id", me.id}, {"mode", 2}, {"len", 3}, {"msg", "Cool down."}});
    // The ban closes the public chat under the player, who is told why and is led back to the
    // clan's page. That chat still opens, but a text written there is answered with the ban.
    waitForText("lobby_public_closed");
    reach("page-10 > chat");
    advance(1s);
    write("Why?");
    EXPECT_THAT(text(), HasSubstr("You cannot chat for another"));
    openTab(3, "page-14 > Cool down.");
}

TEST_F(Chat, ARefusedBattleRequestSaysSoAndReleasesThePage) {
    startAsMember();
    // The account is changed on the server behind the client's back, so the client still sends the
    // request and the refusal comes from the server. The tab that opens afterwards shows that the
    // lock went with it.
    local.edit(me.id, [](server::Account& mine) { mine.player().nickName = "guest"; });
    tap("clan-battle");
    tap("challenge-0");
    waitForText("lobby_message_refused");
    openTab(3, "page-14");
}

TEST_F(Chat, ANewClansHistoryOpensAtItsEnd) {
    startAsLeader({{"name", "Early Birds"}});
    // Founding Ann's clan replaces the remembered id, so Bob is enrolled in hers and the thirty
    // rows are written there.
    found(ann);
    chatter(enrol(named("Bob")), 0, 30);
    tap("clan-header");
    tap("leave");
    tap("accept");
    // The room of the new clan comes late, after the page is built; the history still has to open
    // at its last row.
    local.faults.lateReplies["lobbyInfo"] = 2s;
    tap("Night Owls");
    tap("join");
    reach("line 29");
}

TEST_F(Chat, OnlyOfficersSeeWhoAsksToJoin) {
    startAsMember();
    // With "pri" 1 a player who joins has to be let in by an officer, so Bob's attempt leaves a
    // request in the chat.
    ann.sendRequest(SFSCommands::LOBBY_EDIT, {{"pri", 1}}, ann.roomOf("lobbies"));
    enrol(named("Bob"));
    advance(1s);
    EXPECT_FALSE(shows("admit"));

    // The restart lets the client log in with the new rank; Bob's request is still open and now
    // shows.
    ann.ask(SFSCommands::LOBBY_MODERATION, {{"id", me.id}, {"pr", 13}}, ann.roomOf("lobbies"));
    restart();
    openSocial("requester");
    tap("requester");
    tapText("lobby_profile");
    advance(1s);
}

TEST_F(Chat, ThePublicOneNeedsTheDevicesId) {
    // Emptied before the start, so the client runs without an id from the beginning.
    device.id = "";
    startOutside();
    tap("social-tabs > tab-3");
    tap("accept");
    advance(1s);
    waitForText("lobby_imei_confirm");
    tap("decline");
    reach("page-11");
    // Declining leads back to the clan search, and the public room was never asked for.
    EXPECT_THAT(local.requests(SFSCommands::LOBBY_PUBLIC), SizeIs(0));
}

TEST_F(Chat, RowsThatMakeNoSenseShowNothing) {
    startAsMember();
    const std::string before = text();
    // Put straight into the message list, past the server, as records of kinds that have no row.
    for (const ServerObject& record : {ServerObject{{"m", 20}}, ServerObject{{"m", 19}}, ServerObject{{"m", 77}}})
        client::connection().lobbyManager->messages->add(client::ChatMessage(record));
    advance(1s);
    EXPECT_EQ(text(), before);
    // The fixture fails on a missing animation.
    for (const ServerObject& record : {ServerObject{{"m", 51}, {"e", 9}}, ServerObject{}})
        client::connection().lobbyManager->messages->add(client::ChatMessage(record));
    // The chat has to go on working after the records that it could not show.
    write("Still here");
    waitFor("Still here");
}

} // namespace
} // namespace tests
