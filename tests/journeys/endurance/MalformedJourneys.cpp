/*
 * Spoils fields in the server's messages and checks that the client survives them. A test hands an
 * errand to run(), which plays it in rounds until the saboteur finds nothing more to spoil. Each
 * round signs in with a new account, goes through the steps under tampering, adds some random
 * actions and then cleans up untampered. A target that is missing ends the steps by an exception,
 * which is a failure only if nothing was spoilt in that round.
 */
#include "client/controls/screens/admin/BanndsScreen.h"
#include "client/models/AppModel.h"
#include "client/models/vo/UserData.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/endurance/MonkeyJourney.h"
#include "journeys/endurance/Saboteur.h"
#include "journeys/fixture/Finder.h"
#include "server/battle/BattleArea.h"

namespace tests {
namespace {

/// Each test is an errand that makes the server send certain messages. It is run again and again, on a new account
/// each time, until the saboteur has been through all their fields (QORIN_FIELDS_AT_ONCE at a time). The client may
/// show nonsense then, or leave the errand undone, but it must not fail, and a login must put everything right.
class Malformed : public MonkeyJourney {
protected:
    struct Errand {
        std::set<std::string> messages;
        AccountBuilder player = wealthy().points(101);
        bool inClan = false;
        /// Before the login.
        std::function<void()> preparation;
        // Called in every round without a check, so an errand with nothing to do needs an empty
        // lambda. The preparation may stay unset.
        std::function<void()> steps;
    };

    // A card or a code that was made up has no picture and no text.
    Malformed() {
        setMissingAssetHandler([](std::string_view, std::string_view) {});
    }

    void run(const Errand& errand) {
        Saboteur saboteur(errand.messages, settingOr("QORIN_FIELDS_AT_ONCE", 4), random.next());
        start(wealthy());
        // The offers that are made once in a run.
        advance(2s);
        closeWindows();
        // The loop ends with a round in which nothing was spoilt. That round doubles as the
        // control: there the errand must find all its targets.
        do {
            playRound(errand, saboteur);
        } while (saboteur.hasSpoiltInRound());
        // Fails when a listed message was never spoilt, for example because the steps no longer
        // make the server send it.
        EXPECT_EQ(saboteur.messagesSpoilt(), errand.messages);
        fmt::print("{} fields were spoilt\n", saboteur.count());

        // The last account may be one that cannot get in, such as a banned one. The final login
        // then needs another.
        if (!appModel().isLoaded())
            useAccount(wealthy());
        // The tampering is off by now, so this login must put right whatever the spoilt messages
        // have left in the client.
        reload();
        findWayHome();
        expectServerAgrees();
    }

    /// Taps the targets in turn. One that does not come ends the errand.
    void press(std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) {
            const Point place = await(target);
            diary.note("tap " + target);
            tapAt(place);
            advance(0.7s);
        }
    }

    // Selects the old content first, so that the words replace it instead of being added to it.
    void enter(const std::string& input, const std::string& words, bool thenReturn = false) {
        press({input});
        stage.pressKey({.key = Key::A, .control = true});
        stage.typeText(words);
        if (thenReturn)
            pressKey(Key::Enter);
        advance(0.3s);
    }

    // Goes through the app's own links, so a page can be reached without the buttons that lead to
    // it.
    void open(const std::string& query) {
        application.invoke({"qorin://open?controls=" + query});
        advance(1.2s);
    }

    void openSocialTab(int position) { press({"dash-tab-3", fmt::format("social-tabs > tab-{}", position)}); }

    // The neighbour speaks in a room that he must already have joined; the group picks the clan's
    // room or the public one.
    void say(int neighbour, ServerObject message, std::string_view group = "lobbies") {
        TestPlayer& speaker = neighbours.at(neighbour);
        speaker.ask(SFSCommands::LOBBY_PUBLIC_MESSAGE, std::move(message), speaker.roomOf(group));
        advance(1.1s);
    }

    // Names can be taken, and accounts and clans of earlier rounds remain on the server, so each
    // round draws a new one.
    std::string anyName() { return fmt::format("Oak {}", random.below(1'000'000)); }

    // Looks again every 100 ms, thirty times within the default patience, and gives the centre of
    // the first match that can be reached. It throws when time is up, leaving playRound to judge
    // whether the absence is a fault.
    Point await(const std::string& target, Seconds patience = 3s) {
        for (; patience > 0s; patience -= 100ms, advance(100ms))
            for (const auto& match : findAll(stage, target))
                if (isReachable(*match))
                    return match->boundsOnStage().center();
        throw Derailed{target};
    }

    // Belongs to the current round only. Errands capture it by reference and must read it while
    // they run, not when they are built.
    Credentials me;

private:
    struct Derailed {
        std::string target;
    };

    void useAccount(const AccountBuilder& builder) {
        me = local.create(builder);
        // Only stores the credentials; the client changes accounts at the next reload.
        UserData::instance().adopt({me.id, me.password});
    }

    void playRound(const Errand& errand, Saboteur& saboteur) {
        // The account comes first, since the clan and the preparation both need its id.
        useAccount(errand.player);
        if (errand.inClan)
            neighbours.adopt(me);
        if (errand.preparation)
            errand.preparation();

        saboteur.beginRound();
        // Set after the preparation and before the reload, so the login is tampered with too. An
        // empty string from the saboteur means that the frame was left alone.
        local.faults.tamper = [&](Frame& frame) {
            if (const std::string harm = saboteur.spoil(frame); !harm.empty())
                diary.note("SPOIL " + harm);
        };
        diary.note("a new round");
        reload();
        try {
            errand.steps();
        } catch (const Derailed& derailed) {
            diary.note("there is no " + derailed.target);
            // In an unspoilt round nothing excuses a missing target.
            EXPECT_TRUE(saboteur.hasSpoiltInRound()) << "No " << derailed.target << " in: " << text();
        }
        // Random play on top of the errand, still under tampering, makes the client use the
        // nonsense it has taken in.
        for (int action = 0; action < 6; ++action)
            actAsPlayer();
        // The cleaning up must not be spoilt, so the tampering ends before it.
        local.faults.tamper = nullptr;
        decideBattles();
        // Leaves the clan over a separate connection with the same credentials, as the client may
        // be in no state to ask.
        TestPlayer(local, me).ask(SFSCommands::LOBBY_LEAVE);
    }
};

TEST_F(Malformed, Logins) {
    run({.messages = {"login"}, .inClan = true, .steps = [&] {
             // Visits the pages that are built from what the login brought, so that spoilt fields
             // are really read.
             for (const int page : {0, 1, 2})
                 open(fmt::format("tabs&dashTab={}", page));
             for (const char* screen : {"questsScreen", "challengesScreen", "leaguesScreen"})
                 open(fmt::format("screen&type={}", screen));
         }});
}

TEST_F(Malformed, LoginsThatAreRefused) {
    run({.messages = {"login"}, .player = wealthy().banned(3), .steps = [] {}});
}

TEST_F(Malformed, PurchasesAndUpgrades) {
    run({.messages = {"exchange", "cardUpgrade", "changeDeck"}, .steps = [&] {
             press({"dash-tab-1", "card-112", "use"});
             tapAt(waitFor("deck-5")->boundsOnStage().center());
             advance(1s);
             press({"deck-3", "details", "upgrade"});
             advance(3s);
             press({"dismiss-upgrade", "dash-tab-2", "slot-111"});
             advance(2s);
             // Limited to twenty taps, because a spoilt book might never come to its end.
             for (int reward = 0; reward < 20 && shows("open-book > reveal"); ++reward) {
                 tapAt(stage.localBounds().center());
                 advance(0.8s);
             }
         }});
}

TEST_F(Malformed, QuestsAndTheTrophyRoad) {
    const auto withQuest = wealthy().points(101).with([](server::Server&, server::Account& account) {
        using core::Quest;
        // Put straight into the account, so that there is a quest-1 to collect from without
        // playing for it.
        account.player().quests.push_back({.id = 1,
                                           .type = Quest::TYPE_4_BATTLE_WINS,
                                           .key = R13_BATTLES_WINS,
                                           .nextStep = 1,
                                           .target = 4,
                                           .rewards = Quest::getReward(Quest::TYPE_4_BATTLE_WINS, 1)});
    });
    run({.messages = {"questRewardCollect", "collectRoadReward"}, .player = withQuest, .steps = [&] {
             press({"questsButton", "quest-1"});
             advance(2s);
             press({"back", "leaguesButton"});
             scrollTo("reward-1");
             press({"reward-1"});
             advance(3s);
         }});
}

TEST_F(Malformed, TheFirstQuests) {
    run({.messages = {"questInit"}, .steps = [&] {
             // They are asked for only when the login has brought none.
             player().quests.clear();
             // With the list emptied above, opening the page sends the request that this errand is
             // about.
             press({"questsButton"});
         }});
}

TEST_F(Malformed, TheRankingAndProfiles) {
    run({.messages = {"rank", "profile", "lobbyData"}, .player = wealthy().points(101).admin(), .steps = [&] {
             press({"profileButton", "close", "rankButton", "tab-1", "Night Owls"});
         }});
}

TEST_F(Malformed, Settings) {
    run({.messages = {"prefs", "selectName", "restore", "oauth"}, .steps = [&] {
             // The rows are taken in an order that leaves the two popups for last. The rename has
             // to be accepted before row 10 opens the next one, where get-code asks for "restore".
             press({"settingsButton", "settings-rows > 1", "settings-rows > 41", "settings-rows > 12"});
             enter("name-input", anyName());
             press({"accept", "settings-rows > 10", "get-code"});
         }});
}

TEST_F(Malformed, FindingAndFoundingClans) {
    run({.messages = {"lobbyData", "lobbyJoin", "lobbyCreate", "room"}, .steps = [&] {
             open(fmt::format("popup&type=lobbydetails&id={}", neighbours.clanId));
             press({"join"});
             openSocialTab(0);
             // The clan just joined is left again, so that the next tab can offer the form for a
             // new one.
             press({"clan-header", "leave", "accept", "social-tabs > tab-1"});
             enter("name", anyName());
             enter("bio", "We play after dark.");
             press({"min > less", "create"});
         }});
}

TEST_F(Malformed, TheClanChat) {
    run({.messages = {"lobbyInfo", "m", "lobbyReport", "lobbyModeration"}, .inClan = true, .steps = [&] {
             // The random taps of an earlier round may have kicked him.
             neighbours.at(1).ask(SFSCommands::LOBBY_JOIN, {{"id", neighbours.clanId}});
             openSocialTab(0);
             say(1, {{"m", 51}, {"e", 1}});
             // Both replies take the bid from the latest message this neighbour has received,
             // which ties them to an entry that exists.
             for (int time = 0; time < 2; ++time)
                 say(2, {{"m", 30}, {"st", 0}, {"bid", neighbours.at(2).last("m").getInt("bid")}});
             const std::string words = anyName();
             // Random words make this round's message the only one that the tap below can find.
             say(0, {{"t", words}});
             press({words, loc("lobby_report"), "accept"});
             advance(5s);
             for (int rank = 0; rank < 2; ++rank)
                 neighbours.at(0).ask("lobbyModeration", {{"id", me.id}, {"pr", 13}},
                                      neighbours.at(0).roomOf("lobbies"));
             neighbours.at(0).ask("lobbyModeration", {{"id", neighbours.at(1).id}, {"pr", 14}},
                                  neighbours.at(0).roomOf("lobbies"));
             open(fmt::format("popup&type=lobbydetails&id={}", neighbours.clanId));
             press({"members > Bob", loc("lobby_promote"), "accept"});
         }});
}

TEST_F(Malformed, ThePublicChat) {
    // Done once, before the rounds: the neighbour needs the public room to speak in it. Unlike
    // banned(3) above, banned(1) still lets the player log in.
    neighbours.at(0).ask(SFSCommands::LOBBY_PUBLIC);
    run({.messages = {"lobbyPublic", "room", "m"}, .player = wealthy().points(101).banned(1), .steps = [&] {
             // One message is sent before the tab is opened and one after, so the client gets both
             // the history and a live message.
             say(0, {{"t", anyName()}}, "publics");
             openSocialTab(3);
             say(0, {{"m", 51}, {"e", 1}}, "publics");
         }});
}

TEST_F(Malformed, Buddies) {
    run({.messages = {"buddy", "buddyAdd", "buddyBattle", "buddyRemove"}, .steps = [&] {
             TestPlayer& ann = neighbours.at(0);
             open("popup&type=invitation&ic=" + ann.loginReply.getText("invitationCode"));
             press({"accept"});
             ann.ask(SFSCommands::BUDDY_BATTLE, {{"o", me.id}, {"bs", 0}});
             advance(1s);
             // Sends back the object that the server passed to Ann, with only the state changed,
             // so its other fields match the running invitation.
             ann.ask(SFSCommands::BUDDY_BATTLE, ann.last(SFSCommands::BUDDY_BATTLE).put("bs", 3));
             advance(4s);
             press({fmt::format("buddy-{}", ann.id), loc("buddy_remove"), "accept"});
         }});
}

TEST_F(Malformed, TheInbox) {
    run({.messages = {"inboxGetThreads", "inboxGetRelations", "inboxBroadcast"},
         .preparation =
             [&] {
                 // Runs when the round's account exists but has not logged in, so the message is
                 // already waiting in the inbox.
                 TestPlayer& ann = neighbours.at(0);
                 ann.ask(SFSCommands::INBOX_BROADCAST,
                         {{"senderId", ann.id}, {"receiverIds", ServerArray{me.id}}, {"type", 0}, {"text", "Hello"}});
             },
         .steps =
             [&] {
                 press({"dash-tab-4", "Ann", "chat"});
                 enter("chat-input", "Hello yourself", true);
             }});
}

TEST_F(Malformed, AdministratorsSearches) {
    // Said once and found in every round by the search for "Turnips".
    say(0, {{"t", "Turnips!"}});
    run({.messages = {"playersGet", "searchInChats", "lobbyRemove"},
         .player = wealthy().points(101).admin(),
         .steps = [&] {
             open("screen&type=playersScreen");
             enter("pattern", "Ann", true);
             press({"back"});
             open("screen&type=searchChatScreen");
             enter("pattern", "Turnips", true);
             const ServerObject form{
                 {"name", anyName()}, {"bio", "Soon to be gone."}, {"max", 10}, {"min", 0}, {"pic", 1}, {"pri", 0}};
             // A newcomer founds a clan in each round, because the steps end by removing it.
             open(fmt::format("popup&type=lobbydetails&id={}", join(wealthy()).ask("lobbyCreate", form).getInt("id")));
             press({"remove", "accept"});
         }});
}

TEST_F(Malformed, OffencesAndBans) {
    run({.messages = {"infractionsGet", "offenderDataGet", "ban", "bannedDataGet", "infractionsDelete"},
         .player = wealthy().points(101).admin(),
         .steps = [&] {
             // A new offender for each round, since the steps ban him.
             TestPlayer& offender = join();
             offender.ask(SFSCommands::LOBBY_PUBLIC);
             neighbours.at(0).ask(SFSCommands::LOBBY_PUBLIC);
             const ServerObject row = offender.ask("m", {{"t", anyName()}}, offender.roomOf("publics"));
             // The report carries the message as the server returned it, not as it was sent.
             neighbours.at(0).ask(SFSCommands::LOBBY_REPORT, row, neighbours.at(0).roomOf("publics"));
             open("screen&type=offendsScreen");
             press({"ban", "accept", "decline", "delete"});
             BanndsScreen::open(offender.id);
             advance(1s);
         }});
}

TEST_F(Malformed, TheListOfBattles) {
    run({.messages = {"spectateBattles", "room"}, .player = wealthy().points(101).admin(), .steps = [&] {
             // Gives the list a battle to show, under the name that is tapped below.
             neighbours.at(0).sendRequest(SFSCommands::BATTLE_START, {{"index", 0}});
             advance(4s);
             open("screen&type=adminScreen");
             press({"Spectate Battles", "Ann"});
         }});
}

/// Modes differ in their boards and in what a round means.
class MalformedBattle : public Malformed {
protected:
    void fightBriefly() {
        press({"battleButton"});
        // The neighbour asks for a battle right after the player, so that the two can be matched.
        // The hand then gets 15 seconds to appear instead of the usual three.
        neighbours.at(0).sendRequest(SFSCommands::BATTLE_START, {{"index", 0}});
        drag(await("hand-0", 15s), {540, 1300});
        neighbours.at(0).sendRequest(SFSCommands::BATTLE_SEND_STICKER, {{"t", 1}});
        advance(3s);
        // Ends the battle at once, so that a round need not wait for the clock.
        decideBattles();
        tapAt(await("ok", 8s));
        advance(3s);
    }
};

TEST_F(MalformedBattle, Starts) {
    run({.messages = {"battleStart"}, .steps = [&] { fightBriefly(); }});
}

TEST_F(MalformedBattle, Pushes) {
    run({.messages = {"s", "x", "u", "ss", "battleNewRound", "battleEnd"}, .steps = [&] { fightBriefly(); }});
}

TEST_F(MalformedBattle, Touchdowns) {
    const auto runner = wealthy().points(101).resource(R7_MAX_POINT, 1000).pref(core::PrefsTypes::CHALLENGE_INDEX, "1");
    run({.messages = {"battleNewRound"}, .player = runner, .steps = [&] {
             press({"battleButton"});
             await("hand-0", 15s);
             // Pushed by hand, so the new round does not depend on a unit's getting across the
             // board.
             local.push(me.id, "battleNewRound", {{"round", 2}, {"winner", 0}, {"0", 1}, {"1", 0}, {"unitId", 6}});
             advance(4s);
         }});
}

} // namespace
} // namespace tests
