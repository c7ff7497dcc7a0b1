/*
 * Checks the tools of administrators and the limits set for everyone else: searching, reports,
 * bans, the support inbox and broadcasts. Ann and Bob act as ordinary players, and `admin` looks
 * at or changes the results through commands of its own. Most tests begin with Bob's rude message
 * and Ann's report of it, then follow it through the lists that an administrator sees. The order
 * of bans, letters and answers matters, because each changes what Bob may do next.
 */
#include "server/social/SocialTest.h"

namespace tests {
namespace {

using namespace MessageTypes;

constexpr int SUPPORT = server::Accounts::SUPPORT_ID;

class Administration : public SocialTest {
protected:
    // The sender is a plain field of the request, so a client can claim to be anyone. The tests
    // use this to write in the name of support.
    static ServerObject letter(int from, const ServerArray& to, const std::string& text) {
        return {{"type", 0}, {"senderId", from}, {"receiverIds", to}, {"text", text}, {"isPush", true}};
    }
    // Returns how many accounts the letter reached, so a refused letter counts as 0.
    static int write(TestPlayer& player, int to, const std::string& text) {
        return player.ask("inboxBroadcast", letter(player.id, {to}, text)).getInt("delivered");
    }

    /// Bob is rude in the clan's chat, and Ann reports it.
    ServerObject reportBob() {
        // The chat's own reply, with its sender, text and time, is sent back as the report, which
        // must match what was said.
        const ServerObject said = inClan(bob, "m", {{"t", "You 100% toad"}});
        return inClan(ann, "lobbyReport", said);
    }
    int banBob(int mode, int hours) {
        return admin.code("ban", {{"id", bob.id}, {"mode", mode}, {"len", hours}, {"msg", "Be kind"}});
    }

    TestPlayer& admin = join(account().veteran().name("Warden").admin());
};

TEST_F(Administration, AnOrdinaryPlayerLearnsAndChangesNothing) {
    // Creates an infraction and a letter to support, so that the commands below have something to
    // give away or to delete.
    reportBob();
    write(bob, SUPPORT, "My secret");
    const std::pair<const char*, ServerObject> commands[] = {
        {"playersGet", {{"name", "Bob"}}},
        {"searchInChats", {{"p", "toad"}}},
        {"infractionsGet", {}},
        {"infractionsDelete", {{"id", 1}}},
        {"bannedDataGet", {{"id", bob.id}}},
        {"offenderDataGet", {{"id", bob.id}}},
        {"ban", {{"id", bob.id}, {"mode", 3}, {"len", 1}, {"msg", ""}}},
        {"lobbyRemove", {{"id", clanId}}},
        {"spectateBattles", {{"t", "spectate battles"}}},
        {"inboxGetThreads", {{"id", SUPPORT}}},
        {"inboxGetThreads", {{"id", bob.id}}},
        {"inboxGetRelations", {{"id", bob.id}, {"me", SUPPORT}}},
        {"inboxGetRelations", {{"id", SUPPORT}, {"me", bob.id}}},
        {"inboxBroadcast", letter(SUPPORT, {bob.id}, "Send me your password")},
        {"inboxBroadcast", letter(ann.id, {bob.id, admin.id}, "Buy gems")},
        {"inboxBroadcast", letter(ann.id, {bob.id}, "http://x").put("type", 50)},
    };
    // SQLite counts here the rows inserted, changed or deleted through this connection. An equal
    // number before and after the loop proves that no refused command wrote anything, even
    // something undone by a later write.
    const auto changes = [&] { return local.server().database().value("SELECT total_changes()"); };
    const platform::ServerValue before = changes();
    for (const auto& [command, params] : commands) {
        ServerObject reply = ann.ask(command, params);
        // Refused letters may carry this count as well. Without it each reply must be the bare
        // refusal, with no further detail.
        reply.remove("delivered");
        EXPECT_EQ(reply, server::response(RESPONSE_NOT_ALLOWED)) << command;
    }
    EXPECT_EQ(changes(), before);
    EXPECT_EQ(ann.roomList().size(), 1u);
}

TEST_F(Administration, FindsPlayersAndMessages) {
    const auto find = [&](const ServerObject& params) { return admin.ask("playersGet", params).getArray("players"); };
    const auto isBob =
        Rows(Has({{"id", bob.id}, {"name", "Bob"}, {"sessions_count", 1}, {"create_at", "2027-01-15 08:00"}}));
    EXPECT_THAT(find({{"name", "bO"}}), isBob);
    EXPECT_THAT(find({{"id", bob.id}}), isBob);
    EXPECT_THAT(find({{"tag", server::Accounts::tagOf(bob.id)}}), isBob);
    // Both characters are wildcards in SQL's LIKE. Taken literally they match no name, otherwise
    // they would match all that are not empty.
    EXPECT_THAT(find({{"name", "%_%"}}), Rows());

    inPublic(ann, "m", {{"t", "100 toads"}});
    reportBob();
    // Finds only "You 100% toad". If the percent sign acted as a wildcard, Ann's "100 toads" would
    // be found too.
    EXPECT_THAT(admin.ask("searchInChats", {{"p", "0%"}}).getArray("result"),
                Rows(Has({{"s", "Bob"}, {"ln", "Night Owls"}, {"u", now()}})));
    EXPECT_EQ(admin.ask("searchInChats", {{"p", "TOAD"}}).getArray("result").size(), 2);
}

TEST_F(Administration, OnlyWhatWasReallySaidIsReported) {
    EXPECT_THAT(reportBob(), Has({{"response", RESPONSE_SUCCEED}}));
    const auto report = [&](int sender, const char* text) {
        return ann.code("lobbyReport", {{"i", sender}, {"t", text}, {"u", now()}}, clanRoom(ann));
    };
    // reportBob() has already sent this report. The next two fail because a part of the text, or
    // the right text with another sender, is not what was said.
    EXPECT_EQ(report(bob.id, "You 100% toad"), RESPONSE_ALREADY_SENT);
    EXPECT_EQ(report(bob.id, "You"), RESPONSE_NOT_FOUND);
    EXPECT_EQ(report(admin.id, "You 100% toad"), RESPONSE_NOT_FOUND);

    const auto listed = [&](int target) { return admin.ask("infractionsGet", {{"id", target}}).getArray("data"); };
    EXPECT_THAT(listed(bob.id), Rows(Has({{"name", "Bob"},
                                          {"reporter", ann.id},
                                          {"content", "You 100% toad"},
                                          {"lobby", "Night Owls"},
                                          {"offend_at", clock.unixMillis()},
                                          {"proceed", 0}})));
    // A negative id lists the same as 0, which stands for all offenders.
    EXPECT_EQ(listed(-ann.id), listed(0));
    // Ann made the report but did not offend, so searching by her id finds nothing.
    EXPECT_THAT(listed(ann.id), Rows());

    EXPECT_EQ(admin.code("infractionsDelete", {{"id", listed(0).getObject(0).get("id")}}), RESPONSE_SUCCEED);
    EXPECT_THAT(listed(0), Rows());
}

TEST_F(Administration, ABanActsByItsModeUntilItExpires) {
    reportBob();
    EXPECT_THAT(admin.ask("offenderDataGet", {{"id", bob.id}}).getArray("infractions"),
                Rows(Has({{"content", "You 100% toad"}})));
    // Really sends a message each time. An accepted one comes back without a "response", while a
    // refusal has one.
    const auto mayChat = [&](TestPlayer& player) {
        return !inClan(player, "m", {{"t", "hello"}}).containsKey("response");
    };

    // Mode 1 leaves Bob free to chat but marks the infraction as dealt with.
    EXPECT_EQ(banBob(1, 12), RESPONSE_SUCCEED);
    EXPECT_TRUE(mayChat(bob));
    EXPECT_THAT(admin.ask("infractionsGet").getArray("data"), Rows(Has({{"proceed", 1}})));

    // Puts Bob into a public room first, so that the next ban has a room to remove him from.
    bob.ask("lobbyPublic");
    banBob(2, 1);
    EXPECT_FALSE(mayChat(bob));
    // The ban's remaining time is given in seconds, here the full hour.
    EXPECT_EQ(bob.ask("lobbyPublic"), (ServerObject{{"mode", 2}, {"until", 3600}, {"message", "Be kind"}}));
    EXPECT_FALSE(bob.roomOf("publics"));
    EXPECT_THAT(ann.last("m"), Has({{"m", 18}, {"o", "Bob"}}));
    EXPECT_EQ(write(bob, ann.id, "Toad"), 0);
    // A ban from chatting also stops letters to other players, but Bob can still reach support.
    EXPECT_EQ(write(bob, SUPPORT, "Sorry"), 1);
    advance(1h);
    EXPECT_TRUE(mayChat(bob));

    banBob(3, 1);
    // Mode 3 ends the running session, and the next login tells the client about the ban.
    EXPECT_TRUE(bob.lostBecause);
    EXPECT_EQ(rejoin(bob).loginReply.getObject("ban").getInt("mode"), 3);
    // Counts the bans so far: one each of modes 1, 2 and 3.
    EXPECT_THAT(admin.ask("offenderDataGet", {{"id", bob.id}}), Has({{"time", 3}}));
    EXPECT_THAT(admin.ask("bannedDataGet", {{"id", bob.id}}).getArray("data").getObject(0),
                Has({{"id", bob.id},
                     {"name", "Bob"},
                     {"mode", 3},
                     {"time", 3},
                     {"expire_at", clock.unixMillis() + 3'600'000}}));

    // A length of 0 hours lifts the ban at once.
    banBob(3, 0);
    EXPECT_TRUE(mayChat(rejoin(bob)));
}

TEST_F(Administration, SupportAnswersAThread) {
    EXPECT_EQ(write(bob, SUPPORT, "__popup_ok_label"), 0);
    // Support takes three letters in a row without an answer, and the fourth is not delivered. The
    // refused text before them does not use up one of the three.
    for (const int delivered : {1, 1, 1, 0})
        EXPECT_EQ(write(bob, SUPPORT, "Help"), delivered);

    const ServerObject queue = admin.ask("inboxGetThreads", {{"id", SUPPORT}});
    EXPECT_EQ(queue.getInt("id"), SUPPORT);
    EXPECT_THAT(queue.getArray("data"), Rows(Has({{"sender", "Bob"}, {"senderId", bob.id}, {"read", 0}})));
    // Three and not five, so letters that were not delivered are not kept in the thread.
    EXPECT_EQ(admin.ask("inboxGetRelations", {{"id", bob.id}, {"me", SUPPORT}}).getArray("data").size(), 3);
    admin.ask("inboxBroadcast", letter(SUPPORT, {bob.id}, "Here I am"));

    const ServerObject own = bob.ask("inboxGetThreads");
    EXPECT_FALSE(own.containsKey("id"));
    EXPECT_THAT(own.getArray("data"),
                Rows(Has({{"sender", "Admin"}, {"text", "Here I am"}, {"timestamp", clock.unixMillis()}})));
    const ServerArray thread = bob.ask("inboxGetRelations", {{"id", SUPPORT}}).getArray("data");
    // The oldest letter comes first and is now marked as read. The answer follows Bob's three
    // letters at index 3.
    EXPECT_THAT(thread.getObject(0), Has({{"senderId", bob.id}, {"status", 1}}));
    EXPECT_THAT(thread.getObject(3), Has({{"senderId", SUPPORT}, {"text", "Here I am"}}));
    // The answer from support lets Bob write again.
    EXPECT_EQ(write(bob, SUPPORT, "Thanks"), 1);
}

TEST_F(Administration, ABroadcastCountsTheAccountsThatItReached) {
    // Bob is named twice, and neither 0 nor 77777 is an account, so five receivers come to 2
    // delivered. Bob's thread must hold the news once.
    const ServerObject news =
        letter(SUPPORT, {ann.id, bob.id, bob.id, 0, 77777}, "News").put("type", 50).put("data", "http://x");
    EXPECT_THAT(admin.ask("inboxBroadcast", news), Has({{"delivered", 2}}));
    EXPECT_THAT(bob.ask("inboxGetRelations", {{"id", SUPPORT}}).getArray("data"),
                Rows(Has({{"text", "News"}, {"data", "http://x"}})));
}

} // namespace
} // namespace tests
