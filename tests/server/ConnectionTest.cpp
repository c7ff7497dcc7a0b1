/*
 * Checks the link between client and server: which commands and frames are refused, when a
 * connection is closed, and what both ends know afterwards. Most tests use a full test player,
 * while some dial a bare link to send bytes that no proper client would. The faults of the local
 * server cut, silence or delay the traffic, and advance() or settle() must run before the results
 * of an exchange can be read. Reasons for closing are looked up in the collected log.
 */
#include "support/ServerTest.h"

namespace tests {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// Preference 1 starts as "true", so this valid change can be told from a refused one.
const ServerObject MUSIC_OFF{{"k", 1}, {"v", "false"}};

/// Commands that take gems, store a row and push, and then end badly.
class FailingArea final : public server::Area {
public:
    explicit FailingArea(server::Server& server) : Area(server) {
        database().define("CREATE TABLE marks (id)");
        // A mark of no known owner is refused only when the transaction commits.
        database().define("CREATE TABLE owners (id INTEGER PRIMARY KEY); "
                          "CREATE TABLE owned (owner REFERENCES owners (id) DEFERRABLE INITIALLY DEFERRED)");
        handle("spend", &FailingArea::spend);
        handle("spendUnsaved", &FailingArea::spendUnsaved);
    }

private:
    // Does all its work and even replies before it fails, so each effect has to be taken back: the
    // gems, the row and the reply. The flag chooses between a refusal with a code and an
    // unexpected exception.
    void spend(const server::Request& request) {
        request.player().resources.reduce(4, 10);
        database().run("INSERT INTO marks VALUES (1)");
        request.reply({{"spent", 10}});
        server::require(!request.flag("refuse"), "as ordered", MessageTypes::RESPONSE_MUST_WAIT);
        throw std::runtime_error("a fault");
    }

    void spendUnsaved(const server::Request& request) {
        request.player().resources.reduce(4, 10);
        // There is no owner 7, but the deferred check lets the insert pass. The handler returns
        // normally and the failure comes with the commit.
        database().run("INSERT INTO owned VALUES (7)");
        request.reply({{"spent", 10}});
    }
};

using Connection = ServerTest;

TEST_F(Connection, BadCommandsAreRefusedAndTheConnectionStays) {
    TestPlayer& player = join();
    EXPECT_EQ(player.code("noSuchCommand"), MessageTypes::RESPONSE_NOT_FOUND);
    // In order: no fields, a key given as text, a negative key, one that would become the valid
    // key 1 if cut to 32 bits, a value that is no text, and a text that is too long.
    const ServerObject cases[] = {{},
                                  {{"k", "1"}, {"v", "x"}},
                                  {{"k", -1}, {"v", "x"}},
                                  {{"k", (1LL << 32) + 1}, {"v", "x"}},
                                  {{"k", 1}, {"v", 1}},
                                  {{"k", 1}, {"v", std::string(500, 'x')}}};
    for (const ServerObject& params : cases)
        EXPECT_EQ(player.code(SFSCommands::PREFS, params), MessageTypes::RESPONSE_NOT_ALLOWED);
    EXPECT_EQ(local.playerOf(player.id).prefs.get(1), "true");
    EXPECT_EQ(player.code(SFSCommands::PREFS, MUSIC_OFF), 0);

    player.sendLogout();
    // The connection outlives the logout, but a command that worked a moment ago now needs a new
    // login.
    EXPECT_EQ(player.code(SFSCommands::PREFS, MUSIC_OFF), MessageTypes::RESPONSE_NOT_ALLOWED);
}

TEST_F(Connection, AHandlerThatFailsLeavesNothingBehind) {
    local.server().add<FailingArea>();
    TestPlayer& player = join(account().gems(50));
    int uncaught = 0;
    // Counts the errors that reach the handler for faults. A refusal is an expected answer and
    // must not be among them.
    base::setUncaughtErrorHandler([&](std::exception_ptr) { ++uncaught; });

    player.ask("spend", {{"refuse", true}});
    player.ask("spend");
    // Neither success reply got out. The refusal keeps its own code, -7, while the fault is
    // answered with the general -5.
    EXPECT_THAT(player.received("spend"), ElementsAre(server::response(-7), server::response(-5)));
    // What the database does not take in is never acknowledged.
    player.ask("spendUnsaved");
    EXPECT_THAT(player.received("spendUnsaved"), ElementsAre(server::response(-5)));
    // The thrown fault and the failed commit; the refusal is not counted.
    EXPECT_EQ(uncaught, 2);
    EXPECT_EQ(local.playerOf(player.id).get_hards(), 50);
    EXPECT_TRUE(local.server().database().rows("SELECT * FROM marks").empty());
}

TEST_F(Connection, ABrokenFrameClosesThatConnectionOnly) {
    TestPlayer& bystander = join();
    // A request of another protocol, which read as a frame claims an impossible size, a frame that
    // clients may not send, a login without its fields, and a frame cut off after five bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"GET / HTTP/1.1\r\n", "too large"},
        {Frame{FrameKind::LoggedOut}.encode(), "only the server"},
        {Frame{FrameKind::Login}.encode(), "wrong type"},
        {Frame{FrameKind::Logout}.encode().substr(0, 5), "does not complete in time"}};
    for (const auto& [bytes, reason] : cases) {
        // A bare link without a client, so the bytes go out just as given.
        const auto link = local.dial("", 0);
        link->send(bytes);
        // The cut frame is closed by a time limit, so the test has to wait for it.
        advance(30s);
        EXPECT_TRUE(link->isDisposed());
        EXPECT_THAT(log, HasSubstr(reason));
    }
    EXPECT_EQ(bystander.code(SFSCommands::PREFS, MUSIC_OFF), 0);

    // The rule holds the other way round too: a client that gets a room message without its
    // remaining fields gives up the connection.
    local.server().sessions().find(bystander.id)->send({FrameKind::RoomJoined, {{"room", "x"}}});
    settle();
    EXPECT_THAT(bystander.lostBecause.value(), HasSubstr("protocol error"));
}

TEST_F(Connection, AnIdleOneLastsAndASilentOneIsDroppedAtBothEnds) {
    TestPlayer& player = join();
    // The player sends no command for ten minutes, yet the connection stays.
    advance(10min);
    EXPECT_TRUE(player.isConnected());

    // From here on nothing gets through although nobody closes the link, so both ends have to
    // notice the silence by themselves.
    local.faults.silence = true;
    advance(30s);
    EXPECT_TRUE(player.lostBecause);
    EXPECT_EQ(local.server().sessions().count(), 0);
}

TEST_F(Connection, AConnectionMustLogInAndEndItsFramesInTime) {
    TestPlayer& player = join();
    const auto idle = local.dial("", 0);
    const auto trickle = local.dial("", 0);
    const std::string login = Frame{FrameKind::Login, {{"user", "-1"}, {"password", ""}, {"zone", "qorin"}}}.encode();
    // Both keep talking: the one with heartbeats, the other with a byte of a login every three seconds.
    int seconds = 0;
    // Runs until both links are closed, with 120 seconds as a stop in case one never is.
    for (std::size_t sent = 0; seconds < 120 && !(idle->isDisposed() && trickle->isDisposed()); seconds += 3) {
        idle->send(Frame{FrameKind::Heartbeat}.encode());
        if (sent < login.size())
            trickle->send(login.substr(sent++, 1));
        advance(3s);
    }
    EXPECT_TRUE(idle->isDisposed());
    EXPECT_TRUE(trickle->isDisposed());
    // Neither kind of traffic extends the time limit. After 36 seconds the second link has sent
    // just 12 bytes of its login.
    EXPECT_LE(seconds, 36);
    EXPECT_THAT(log, HasSubstr("no login in time"));
    EXPECT_THAT(log, HasSubstr("a frame that does not complete in time"));
    EXPECT_TRUE(player.isConnected());
    EXPECT_EQ(player.code(SFSCommands::PREFS, MUSIC_OFF), 0);

    // A refused login is told why and closed soon after, since the client shows a refusal without its connection. One
    // that was answered but not let in (here for its old version) may still show its notice for a while, but not for
    // ever, and so may one that logged out.
    TestPlayer& refused = connect();
    refused.login({player.id, "not the password"});
    EXPECT_EQ(refused.loginError, LoginErrors::WRONG_PASSWORD);
    TestPlayer& outdated = connect();
    EXPECT_FALSE(outdated.login({-1}, {{"appver", 1}}).empty());
    TestPlayer& leaving = join();
    leaving.sendLogout();
    // Together with the next wait this places the closing of the refused connection between 4 and
    // 6 seconds after the refusal.
    advance(4s);
    EXPECT_TRUE(refused.isConnected());
    advance(2s);
    EXPECT_FALSE(refused.isConnected());
    // The other two get far longer: they are still open after 5 minutes and closed by 11.
    advance(5min);
    EXPECT_TRUE(outdated.isConnected());
    EXPECT_TRUE(leaving.isConnected());
    advance(6min);
    EXPECT_FALSE(outdated.isConnected());
    EXPECT_FALSE(leaving.isConnected());
    EXPECT_THAT(log, HasSubstr("not let in in time"));
}

TEST_F(Connection, ATunnelWhoseClientStopsReadingIsDropped) {
    // With the socket down the client connects through the HTTP tunnel, where messages wait on the
    // server until they are fetched.
    local.faults.socketDown = true;
    TestPlayer& player = join();
    ASSERT_TRUE(local.server().sessions().isOnline(player.id));
    // Ten messages of 1 MiB are pushed in a row with no time passing in between, so they pile up
    // beyond what the server will hold.
    for (int i = 0; i < 10; ++i)
        local.push(player.id, "flood", {{"t", std::string(1 << 20, 'x')}});
    advance(1s);
    EXPECT_THAT(log, HasSubstr("does not read"));
    EXPECT_TRUE(player.lostBecause);
}

TEST_F(Connection, EachAttemptEndsInOneEvent) {
    // Made directly and not with connect(), so that the listeners are in place before the first
    // attempt.
    TestPlayer player(local, local);
    std::vector<std::string> events;
    for (const auto type : {ServerEvent::CONFIG_LOAD_FAILURE, ServerEvent::CONNECTION, ServerEvent::SOCKET_ERROR,
                            ServerEvent::CONNECTION_LOST})
        player.on(type, &player,
                  [&](ServerEvent& event) { events.push_back(fmt::format("{} {}", event.type(), event.success)); });

    player.loadConfig("/no/such/config.xml");
    settle();
    player.open();
    player.disconnect();
    // The second call finds the connection already gone and must not report the loss again.
    player.disconnect();
    settle();
    local.faults.socketDown = local.faults.httpDown = true;
    player.open();
    // Without the tunnel to fall back on, the failure is reported as a socket error. The attempt
    // above, with the tunnel allowed, ends in a failed connection instead.
    player.open({.useBlueBox = false});
    advance(1min);
    EXPECT_THAT(events, ElementsAre("configLoadFailure false", "connection true", "connectionLost false",
                                    "connection false", "socketError false"));
}

TEST_F(Connection, LoginErrorsUseTheirTemplates) {
    TestPlayer& player = connect();
    std::string message;
    player.on(ServerEvent::LOGIN_ERROR, &player, [&](ServerEvent& event) { message = event.errorMessage; });
    player.login({10500});
    EXPECT_EQ(message, "There is no account 10500");

    // The new template consists of the first parameter alone, so the message shows what the server
    // sent along with the error.
    player.setErrorMessage(110, "{0}");
    local.faults.loginError = 110;
    player.login({10500});
    EXPECT_EQ(message, "refused");
}

TEST_F(Connection, ClientsMirrorTheirRooms) {
    TestPlayer& ann = join();
    TestPlayer& bob = join();
    server::Room& room = local.server().rooms().create({.name = "hall", .group = "halls", .maxUsers = 5});
    room.setVariables({{"a", 1}});
    // Joins after the first variable was set, so that one must come with the room, while the
    // second arrives later as a change.
    room.join(ann.id);
    room.join(bob.id);
    room.setVariables({{"b", 2}});
    settle();
    const auto mirrored = ann.getRoomByName("hall");
    ASSERT_TRUE(mirrored);
    EXPECT_THAT(mirrored->users, ElementsAre(ann.id, bob.id));
    // Setting b keeps a: new variables are merged into the old ones.
    EXPECT_EQ(mirrored->variables, (ServerObject{{"a", 1}, {"b", 2}}));

    bob.leaveRoom(room.id());
    settle();
    room.broadcast("news", {{"n", 1}});
    settle();
    // The object fetched earlier follows the change, so a client may hold on to it while it is in
    // the room.
    EXPECT_EQ(mirrored->userCount(), 1);
    EXPECT_EQ(ann.received("news").size(), 1u);
    EXPECT_TRUE(bob.received("news").empty());

    local.dropConnections();
    settle();
    EXPECT_TRUE(ann.roomList().empty());
    // Lost connections empty both sides: the client forgets its rooms and the server removes the
    // users.
    EXPECT_TRUE(room.users().empty());
}

TEST_F(Connection, RepliesComeLateOrNeverWhenATestSaysSo) {
    TestPlayer& player = join();
    local.faults.latency = 100ms;
    local.faults.lateReplies["prefs"] = 1s;
    player.sendRequest(SFSCommands::PREFS, MUSIC_OFF);
    // The latency counts in both directions: 100 ms there, 1 s of delay and 100 ms back make 1200
    // ms, so one millisecond is still missing.
    advance(1199ms);
    EXPECT_TRUE(player.received("prefs").empty());
    advance(1ms);

    // Loses the reply but not the request: the server records both requests, while the player
    // still has just the first answer.
    local.faults.lostReplies.insert("prefs");
    player.sendRequest(SFSCommands::PREFS, MUSIC_OFF);
    advance(1min);
    EXPECT_EQ(player.received("prefs").size(), 1u);
    EXPECT_THAT(local.requests("prefs"), ElementsAre(MUSIC_OFF, MUSIC_OFF));
}

} // namespace
} // namespace tests
