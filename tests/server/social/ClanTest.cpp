/*
 * Exercises the life of a clan and its chat against a test server: founding, searching, joining,
 * roles, leaving, removal and messages. Players send commands, mostly into the clan room that
 * inClan supplies, and the tests compare the reply with what other members receive and with the
 * stored account. The tests lean on the fixture's starting state, in which Ann and Bob have 100
 * points each and Ann has paid 30 of her 50 gems. Chat texts gather in rows, so the line limits
 * apply both to one message and to the row it joins.
 */
#include "server/social/SocialTest.h"

namespace tests {
namespace {

using namespace MessageTypes;
using testing::Contains;

using Clans = SocialTest;

TEST_F(Clans, FoundingCostsGemsAndPutsTheLeaderInTheRoom) {
    EXPECT_EQ(local.playerOf(ann.id).get_hards(), 20);
    EXPECT_EQ(local.playerOf(ann.id).get_xp(), 100);
    ASSERT_TRUE(clanRoom(ann));
    EXPECT_EQ(clanRoom(ann)->name, "Night Owls");
    EXPECT_EQ(clanRoom(ann)->userCount(), 2);

    const ServerObject info = inClan(bob, "lobbyInfo");
    // The clan's sum adds up its members' points: 100 + 100.
    EXPECT_THAT(info, Has({{"id", clanId}, {"sum", 200}, {"pic", 7}}));
    EXPECT_THAT(info.getArray("all"),
                Rows(Has({{"name", "Ann"}, {"permission", 3}}), Has({{"id", bob.id}, {"permission", 0}})));
    // The history runs from oldest to newest and opens with one m 10 row for each arrival.
    EXPECT_THAT(info.getArray("messages"), Rows(Has({{"m", 10}, {"s", "Ann"}}), Has({{"m", 10}, {"s", "Bob"}})));
    EXPECT_FALSE(inClan(bob, "lobbyInfo", {{"nomsg", true}}).containsKey("messages"));
}

TEST_F(Clans, ARefusedFoundingCostsNothing) {
    TestPlayer& player = named("Cyrus");
    // Each case spoils one field of a form that is otherwise valid. The first differs from the
    // existing name only in case. The names made of invisible characters are longer than "abc" but
    // would show as blank, and U+2028 would break a name across lines just as "\n" does.
    const std::pair<ServerObject, int> cases[] = {{{{"name", "NIGHT owls"}}, RESPONSE_ALREADY_SENT},
                                                  {{{"name", "abc"}}, -1},
                                                  {{{"name", "     "}}, -1},
                                                  {{{"name", "two\nlines"}}, -1},
                                                  {{{"name", "x\u2028y\u2028z"}}, -1},
                                                  {{{"name", "\u200B\u200B\u200B\u200B"}}, -1},
                                                  {{{"name", "\u2800\u2800\u2800\u2800"}}, -1},
                                                  {{{"name", "\u115F\u115F\u115F\u115F"}}, -1},
                                                  {{{"name", "\u00A0\u00A0\u00A0\u00A0"}}, -1},
                                                  {{{"bio", "short"}}, -1},
                                                  {{{"max", 51}}, -1},
                                                  {{{"pic", 110}}, -1},
                                                  {{{"min", 200}}, -1}};
    for (const auto& [change, code] : cases)
        EXPECT_EQ(player.code("lobbyCreate", clanForm({{"name", "Larks"}}).putAll(change)), code)
            << testing::PrintToString(change);
    // After all the refusals the player still has the full 50 gems, so no failed attempt took the
    // price.
    EXPECT_EQ(local.playerOf(player.id).get_hards(), 50);

    EXPECT_EQ(bob.code("lobbyCreate", clanForm({{"name", "Larks"}})), JOIN_LOBBY_MULTI_LOBBY_ILLEGAL);
    // One gem short of the price of 30.
    EXPECT_EQ(join(account().gems(29)).code("lobbyCreate", clanForm({{"name", "Larks"}})), RESPONSE_NOT_ENOUGH_REQS);
}

TEST_F(Clans, SearchesAreLiteralAndTheRankingGoesByPoints) {
    join(account().veteran().points(900)).ask("lobbyCreate", clanForm({{"name", "100% Larks"}, {"min", 400}}));
    TestPlayer& seeker = named("Cyrus");
    // Takes params by value because put adds the mode to it.
    const auto search = [&](ServerObject params) {
        return seeker.ask("lobbyData", params.put("mode", 2)).getArray("rooms");
    };

    // Part of a name is enough and case does not matter: "t ow" is found inside "Night Owls".
    EXPECT_THAT(search({{"name", "t ow"}}),
                Rows(Has({{"id", clanId}, {"num", 2}, {"max", 10}, {"sum", 200}, {"act", 0}})));
    // As a pattern "%" would match both clans; taken literally it matches only the name that
    // contains it.
    EXPECT_THAT(search({{"name", "%"}}), Rows(Has({{"name", "100% Larks"}})));
    EXPECT_THAT(search({{"name", "' OR 1 --"}}), Rows());
    // This text is in neither name, yet both clans come back, the one with more points first.
    EXPECT_THAT(search({{"name", "!@#$"}}), Rows(Has({{"sum", 900}}), Has({{"sum", 200}})));
    // With no name given, the other clan is left out: it asks for 400 points and the seeker has
    // 100.
    EXPECT_THAT(search({}), Rows(Has({{"id", clanId}})));

    local.edit(bob.id, [](server::Account& account) {
        account.player().resources.increase(core::ResourceType::R12_BATTLES, 3);
    });
    EXPECT_THAT(seeker.ask("lobbyData", {{"id", clanId}}),
                Has({{"name", "Night Owls"}, {"bio", "We play after dark."}, {"act", 3}}));
}

TEST_F(Clans, JoiningChecksMembershipPointsAndRoom) {
    const ServerObject owls{{"id", clanId}};
    // Membership is checked even when the clan asked for is the player's own.
    EXPECT_EQ(bob.code("lobbyJoin", owls), JOIN_LOBBY_MULTI_LOBBY_ILLEGAL);
    EXPECT_EQ(join().code("lobbyJoin", {{"id", 99}}), RESPONSE_NOT_FOUND);

    inClan(ann, "lobbyEdit", {{"min", 200}});
    EXPECT_EQ(join().code("lobbyJoin", owls), RESPONSE_NOT_ENOUGH_REQS);
    // Starts at 2 for Ann and Bob, so eight joins bring the clan to its maximum of 10 and the next
    // player is refused despite having enough points.
    for (int members = 2; members < 10; ++members)
        EXPECT_EQ(join(account().points(200)).code("lobbyJoin", owls), RESPONSE_SUCCEED);
    EXPECT_EQ(join(account().points(200)).code("lobbyJoin", owls), RESPONSE_NOT_ALLOWED);
    EXPECT_EQ(bob.last("lobbyInfo").getArray("all").size(), 10);
}

TEST_F(Clans, ARequestWaitsForAnOfficer) {
    // With pri set to 1, joining only files a request, which reaches the officers as a row with m
    // 41 and an empty pr.
    inClan(ann, "lobbyEdit", {{"pri", 1}});
    TestPlayer& cyrus = named("Cyrus");
    EXPECT_EQ(cyrus.code("lobbyJoin", {{"id", clanId}}), RESPONSE_SENT);
    EXPECT_EQ(cyrus.code("lobbyJoin", {{"id", clanId}}), RESPONSE_ALREADY_SENT);
    ServerObject request = ann.last("m");
    EXPECT_THAT(request, Has({{"m", 41}, {"o", cyrus.id}, {"on", "Cyrus"}, {"pr", {}}}));

    // pr carries the answer: 16 accepts, 17 refuses. Bob has no rank and may give neither. Once
    // answered, the request is gone, so a later acceptance finds nothing.
    EXPECT_THAT(inClan(bob, "m", request.put("pr", 16)), Has({{"response", RESPONSE_NOT_ALLOWED}}));
    EXPECT_THAT(inClan(ann, "m", request.put("pr", 17)), Has({{"m", 41}, {"pr", 17}}));
    EXPECT_THAT(inClan(ann, "m", request.put("pr", 16)), Has({{"response", RESPONSE_NOT_FOUND}}));
    EXPECT_FALSE(clanRoom(cyrus));

    // A refusal does not stop the player from asking again. request still holds pr 16 from the
    // last put, so sending it now accepts.
    cyrus.ask("lobbyJoin", {{"id", clanId}});
    inClan(ann, "m", request);
    EXPECT_THAT(bob.last("m"), Has({{"m", 16}, {"s", "Ann"}, {"o", "Cyrus"}}));
    EXPECT_TRUE(clanRoom(cyrus));

    // Whoever finds another clan meanwhile stops asking this one.
    TestPlayer& dara = named("Dara");
    dara.ask("lobbyJoin", {{"id", clanId}});
    dara.ask("lobbyCreate", clanForm({{"name", "Larks"}}));
    EXPECT_THAT(ann.last("m"), Has({{"m", 41}, {"o", dara.id}, {"pr", 17}}));
}

TEST_F(Clans, RolesBoundWhatOfficersMayDo) {
    TestPlayer& cyrus = member("Cyrus");
    // Ranks run from 0 for a plain member to 3 for the leader. Bob cannot kick at 0, nor be
    // demoted below it.
    EXPECT_EQ(moderate(bob, cyrus, M12_COMMENT_KICK), -1);
    EXPECT_EQ(moderate(ann, bob, M14_COMMENT_DEMOTE), -1);
    EXPECT_EQ(moderate(ann, bob, M13_COMMENT_PROMOTE), 0);
    EXPECT_EQ(moderate(bob, cyrus, M13_COMMENT_PROMOTE), -1);
    EXPECT_EQ(moderate(bob, cyrus, M12_COMMENT_KICK), -1);
    // At rank 1 Bob still may not edit; the picture is checked below and is still 7.
    inClan(bob, "lobbyEdit", {{"pic", 1}});

    EXPECT_EQ(moderate(ann, bob, M13_COMMENT_PROMOTE), 0);
    EXPECT_THAT(cyrus.last("m"), Has({{"m", 13}, {"s", "Ann"}, {"o", "Bob"}, {"p", 2}}));
    // Promotion by this route ends at 2, so nobody becomes a second leader.
    EXPECT_EQ(moderate(ann, bob, M13_COMMENT_PROMOTE), -1);
    EXPECT_EQ(moderate(bob, ann, M14_COMMENT_DEMOTE), -1);
    inClan(bob, "lobbyEdit", {{"max", 30}});
    EXPECT_THAT(cyrus.last("lobbyInfo"), Has({{"pic", 7}, {"max", 30}}));
    // The new maximum has to reach the open room as well as the clan's record.
    EXPECT_EQ(clanRoom(cyrus)->maxUsers, 30);

    // Copied before the kick, because clanRoom returns null afterwards. The copy lets Cyrus
    // address a room he has been put out of, and the server must refuse him by membership.
    const platform::Room formerRoom = *clanRoom(cyrus);
    EXPECT_EQ(moderate(bob, cyrus, M12_COMMENT_KICK), 0);
    EXPECT_FALSE(clanRoom(cyrus));
    for (const char* command : {"m", "lobbyInfo"})
        EXPECT_EQ(cyrus.code(command, {{"t", "Let me in"}}, &formerRoom), RESPONSE_NOT_ALLOWED);
}

TEST_F(Clans, TheLeaderHandsOverAndTheLastMemberEndsTheClan) {
    TestPlayer& cyrus = member("Cyrus");
    // Lifts Cyrus above Bob, so that the leadership passes to him when Ann leaves.
    moderate(ann, cyrus, M13_COMMENT_PROMOTE);
    ann.ask("lobbyLeave");
    EXPECT_FALSE(clanRoom(ann));
    EXPECT_THAT(bob.last("lobbyInfo").getArray("all"),
                Rows(Has({{"permission", 0}}), Has({{"name", "Cyrus"}, {"permission", 3}})));

    cyrus.ask("lobbyLeave");
    bob.ask("lobbyLeave");
    EXPECT_EQ(ann.code("lobbyData", {{"id", clanId}}), RESPONSE_NOT_FOUND);
    // The form uses the old name again, which works only if the clan and its name are gone. The
    // single message is Bob's own arrival, so nothing of the former chat is inherited.
    EXPECT_EQ(bob.code("lobbyCreate", clanForm()), RESPONSE_SUCCEED);
    EXPECT_EQ(messages(bob).size(), 1);
}

TEST_F(Clans, AnAdministratorVisitsAndRemovesClans) {
    TestPlayer& admin = join(account().veteran().admin());
    admin.ask("lobbyCreate", clanForm({{"name", "Wardens"}}));
    // The administrator already has a clan, which made the same command fail for Bob. The visit is
    // not counted as membership: num stays 2.
    EXPECT_EQ(admin.code("lobbyJoin", {{"id", clanId}}), RESPONSE_SUCCEED);
    EXPECT_THAT(inClan(admin, "lobbyInfo"), Has({{"id", clanId}, {"num", 2}}));
    const ServerObject offer{{"m", 30}, {"st", 0}};
    inClan(bob, "m", offer);

    EXPECT_EQ(admin.code("lobbyRemove", {{"id", clanId}}), RESPONSE_SUCCEED);
    EXPECT_FALSE(clanRoom(bob));
    EXPECT_EQ(clanRoom(admin)->name, "Wardens");

    // Nothing of the old clan holds its members back.
    EXPECT_EQ(bob.code("lobbyCreate", clanForm()), RESPONSE_SUCCEED);
    // Bob's earlier offer was still open when the clan was removed; left behind, it would make
    // this one fail as already sent.
    EXPECT_THAT(inClan(bob, "m", offer), Has(offer));
}

using Chat = SocialTest;

TEST_F(Chat, ASendersTextsShareARowUntilItIsFull) {
    EXPECT_THAT(inClan(ann, "m", {{"t", "سلام"}}), Has({{"m", 0}, {"i", ann.id}, {"s", "Ann"}, {"u", now()}}));
    advance(3s);
    // A row holds five lines: one from the greeting, three from this text and one from the next. A
    // sixth has to wait, and u moves to the time of the latest addition.
    inClan(ann, "m", {{"t", "2\n3\n4"}});
    inClan(ann, "m", {{"t", "5"}});
    EXPECT_THAT(bob.last("m"), Has({{"t", "سلام\n2\n3\n4\n5"}, {"u", now()}}));
    EXPECT_THAT(inClan(ann, "m", {{"t", "6"}}), Has({{"m", -1}, {"response", RESPONSE_MUST_WAIT}}));

    // Another sender's text ends Ann's run, so her next one opens a new row. That makes five rows:
    // two arrivals, Ann's full row, Bob's and Ann's new one.
    inClan(bob, "m", {{"t", "hi"}});
    EXPECT_THAT(inClan(ann, "m", {{"t", "6"}}), Has({{"t", "6"}}));
    EXPECT_EQ(messages(bob).size(), 5);
}

TEST_F(Chat, NobodyCanSpeakAsAnotherOrAsTheGame) {
    // The sender's id and name come from the session; those given in the message are overwritten.
    EXPECT_THAT(inClan(bob, "m", {{"m", 51}, {"e", 2}, {"i", ann.id}, {"s", "Ann"}}),
                Has({{"e", 2}, {"i", bob.id}, {"s", "Bob"}}));
    // Clears what Ann has received, so the last check sees only what the refused messages might
    // have caused.
    ann.forget();
    const ServerObject cases[] = {{{"m", 12}, {"o", "Ann"}},      {{"m", 50}, {"t", "http://x"}},
                                  {{"m", 51}, {"e", 5}},          {{"t", ""}},
                                  {{"t", std::string(300, 'x')}}, {{"t", "\n\n\r\r"}}};
    for (const ServerObject& message : cases)
        EXPECT_THAT(inClan(bob, "m", message), Has({{"m", -1}, {"response", RESPONSE_NOT_ALLOWED}}));
    EXPECT_TRUE(ann.received("m").empty());
}

TEST_F(Chat, LinesAreCountedAsEveryScreenBreaksThemAndControlsAreRefused) {
    std::string paragraphs;
    for (int count = 0; count < 100; ++count)
        paragraphs += "\u2029";
    // One message may have four lines at most, whichever break characters divide them, so each
    // five-line text here fails. The length passed with "a\0b" keeps the null character, at which
    // a plain literal would end.
    const ServerObject refused[] = {{{"t", paragraphs + "end"}},  {{"t", "1\u20282\u20283\u20284\u20285"}},
                                    {{"t", "1\n2\r3\u20294\n5"}}, {{"t", std::string("a\0b", 3)}},
                                    {{"t", "bell\x07"}},          {{"t", "c1\u009B"}},
                                    {{"t", "a\u0085b"}}};
    for (const ServerObject& message : refused) {
        EXPECT_THAT(inClan(bob, "m", message), Has({{"m", -1}, {"response", RESPONSE_NOT_ALLOWED}}));
        EXPECT_THAT(inPublic(bob, "m", message), Has({{"m", -1}, {"response", RESPONSE_NOT_ALLOWED}}));
    }
    EXPECT_THAT(messages(ann).objects(), testing::Not(Contains(Has({{"m", 0}}))));

    // "\r\n" is one break, and a row that one sender fills is counted the same way.
    EXPECT_THAT(inClan(bob, "m", {{"t", "1\r\n2\u20283\u20294"}}), Has({{"m", 0}}));
    // Four lines plus one fill the row. Its text keeps the breaks as they were sent, and "\n"
    // joins the two messages.
    inClan(bob, "m", {{"t", "5"}});
    EXPECT_THAT(inClan(bob, "m", {{"t", "6"}}), Has({{"m", -1}, {"response", RESPONSE_MUST_WAIT}}));
    EXPECT_THAT(messages(ann).objects(), Contains(Has({{"t", "1\r\n2\u20283\u20294\n5"}})));
}

TEST_F(Chat, ClansAndBothChatsSurviveARestart) {
    inClan(ann, "m", {{"t", "for the clan"}});
    inPublic(ann, "m", {{"t", "for all"}});
    local.restart();

    TestPlayer& back = rejoin(bob);
    EXPECT_THAT(messages(back).objects(), Contains(Has({{"t", "for the clan"}})));
    // The reply itself is empty; the public history arrives in the room's msg variable.
    EXPECT_EQ(back.ask("lobbyPublic", {{"imei", ""}}), ServerObject());
    EXPECT_THAT(back.roomOf("publics")->variables.getArray("msg"), Rows(Has({{"t", "for all"}, {"s", "Ann"}})));
}

} // namespace
} // namespace tests
