/*
 * Plays the part of clients that rename themselves, look at profiles, read the ranking and carry
 * an account to another device. Each test sets up accounts through `local` or `join`, sends
 * commands, and compares the replies with the account's stored state or with a new login. The
 * profile and restore tests rely on two sessions with different rights or different owners sending
 * the same request. The tests of restore codes also depend on the order of steps, because a
 * success, a run of wrong guesses or a jump of the clock changes what the next request gets.
 */
#include "support/ServerTest.h"

namespace tests {
namespace {

using namespace core::ResourceType;
using namespace MessageTypes;
using testing::Contains;
using testing::Not;

class ProfileServer : public ServerTest {
protected:
    // Reduces a list of records to one integer field, so that matchers can look for a type without
    // caring about the rest of the row.
    static std::vector<int> column(const ServerArray& rows, std::string_view key) {
        std::vector<int> values;
        for (const ServerObject& row : rows.objects())
            values.push_back(row.getInt(key));
        return values;
    }
    // RESTORE works in two directions: without a "code" it issues one for the asking account, and
    // with a "code", as in redeem(), it tries to open the account behind it.
    static std::string askCode(TestPlayer& player) { return player.ask(SFSCommands::RESTORE).getText("restoreCode"); }
    static ServerObject redeem(TestPlayer& player, const std::string& code) {
        return player.ask(SFSCommands::RESTORE, {{"code", code}});
    }
};

TEST_F(ProfileServer, NamesAreCheckedAndOnlyLaterRenamesCost) {
    // Differs from the later attempt "taken" in its first letter's case only, and that attempt
    // must still fail with -3.
    local.create(account().name("Taken"));
    TestPlayer& player = join(account().gems(30));
    // The escapes are a Greek and a Cyrillic capital that look like a Latin A, then blank Braille
    // cells, line separators and zero-width spaces. They must fail with -1 like the
    // reserved-looking "Robot", while a name in real Persian letters is accepted.
    const std::pair<const char*, int> attempts[] = {{"ab", -5},
                                                    {"thirteen long", -5},
                                                    {"Robot", -1},
                                                    {"\u0391dmin", -1},
                                                    {"\u0410dmin", -1},
                                                    {"\u2800\u2800\u2800\u2800", -1},
                                                    {"x\u2028y\u2028z", -1},
                                                    {"\u200B\u200B\u200B\u200B", -1},
                                                    {"taken", -3},
                                                    {"Guest", -3},
                                                    {"مینا", 0},
                                                    {"Second", 0},
                                                    {"Second", -3},
                                                    {"Third", 0},
                                                    {"Fourth", 2}};
    // The attempts build on each other. "Second" is accepted and then refused with -3, even though
    // the player asking already bears it. The accepted names cost 20 of the 30 gems together, and
    // "Fourth" is answered with 2, leaving "Third" and 10 gems in place.
    for (const auto& [name, code] : attempts)
        EXPECT_EQ(player.code(SFSCommands::SELECT_NAME, {{"name", name}}), code) << name;
    EXPECT_EQ(rejoin(player).loginReply.getText("name"), "Third");
    EXPECT_EQ(local.playerOf(player.id).get_hards(), 10);
}

TEST_F(ProfileServer, OnlyAnAdministratorsSessionSeesThePurseAndTheCollection) {
    const int id =
        local
            .create(account().name("Mina").card(102, 4).with([](server::Server& server, server::Account& mina) {
                // The inner call runs first, since the clan must exist before Mina can become its
                // leader.
                server.clans().addMember(server.clans().add({.name = "Owls", .emblem = 7}), mina.id(),
                                         server::Clan::LEADER, 0);
            }))
            .id;
    // Both viewers send exactly this, so a difference in the resources they see comes from the
    // session and not from the request.
    const ServerObject request{{"id", id}, {"am", true}, {"pd", true}, {"lp", 0}};

    TestPlayer& player = join();
    const ServerObject shown = player.ask(SFSCommands::PROFILE, request);
    EXPECT_EQ(shown.getInt("id"), id);
    EXPECT_EQ(shown.getObject("pd").getText("name"), "Mina");
    EXPECT_EQ(shown.getText("ln"), "Owls");
    // The request carried 0 in this field, so 7 shows that the reply holds the clan's emblem and
    // not an echo.
    EXPECT_EQ(shown.getInt("lp"), 7);
    EXPECT_EQ(shown.getArray("decks").getObject(0), (ServerObject{{"type", 102}, {"level", 4}}));
    // Card types travel in the same list as currencies, which is why 101 is looked for next to the
    // gems.
    EXPECT_THAT(column(shown.getArray("resources"), "type"),
                testing::AllOf(Contains(R2_POINT), Not(Contains(R4_CURRENCY_HARD)), Not(Contains(101))));

    EXPECT_THAT(column(join(account().admin()).ask(SFSCommands::PROFILE, request).getArray("resources"), "type"),
                testing::IsSupersetOf({R4_CURRENCY_HARD, 101}));
    EXPECT_EQ(player.ask(SFSCommands::PROFILE, {{"id", 5}}),
              (ServerObject{{"response", RESPONSE_NOT_FOUND}, {"id", 5}}));
}

TEST_F(ProfileServer, TheRankingShowsTheTopAndThePlayersNeighbours) {
    // Has the most points of all but is no veteran, and so must not appear: the first row below
    // has 1000 points.
    local.create(account().points(5000));
    // Gives the points 1000, 990 and so on down to 410.
    for (int place = 0; place < 60; ++place)
        local.create(account().veteran().points(1000 - 10 * place));

    TestPlayer& player = join(account().veteran().points(425));
    const ServerArray list = player.ask(SFSCommands::RANK).getArray("list");
    // Fifty top rows, one separating row without a name, and six rows around the player. With 425
    // points he comes after the 58 veterans from 1000 to 430, and "s" counts from zero, so it is
    // 58. Index 54 leaves three neighbours before him and two after him, those with 420 and 410.
    ASSERT_EQ(list.size(), 50 + 1 + 6);
    EXPECT_EQ(list.getObject(0).getInt("p"), 1000);
    EXPECT_FALSE(list.getObject(50).containsKey("n"));
    EXPECT_EQ(list.getObject(54).getInt("i"), player.id);
    EXPECT_EQ(list.getObject(54).getInt("s"), 58);
    // A player who is already among the top needs no separator and no neighbours.
    EXPECT_EQ(join(account().veteran().points(999)).ask(SFSCommands::RANK).getArray("list").size(), 50);
}

TEST_F(ProfileServer, ARestoreCodeOpensItsAccountOnce) {
    TestPlayer& owner = join();
    TestPlayer& newDevice = join(account());
    const std::string code = askCode(owner);
    const std::string secondCode = askCode(owner);
    // The owner gains nothing from his own code, and trying it must not use it up, because the new
    // device redeems the same code next.
    EXPECT_FALSE(redeem(owner, code).containsKey("password"));

    // Blanks and line ends around a pasted code are ignored.
    const ServerObject linked = redeem(newDevice, " " + code + "\n");
    EXPECT_EQ(join(Credentials{linked.getInt("id"), linked.getText("password")}).loginReply.getInt("id"), owner.id);
    EXPECT_EQ(redeem(newDevice, code).getInt("id"), -1);
    // Redeeming one code also ends the owner's other one, although that was never used.
    EXPECT_EQ(redeem(newDevice, secondCode).getInt("id"), -1);
    EXPECT_THAT(log, Not(testing::AnyOf(testing::HasSubstr(code), testing::HasSubstr(linked.getText("password")))));
}

TEST_F(ProfileServer, RestoreCodesExpireAndAllowFewGuesses) {
    TestPlayer& guesser = join();
    const std::string code = askCode(join());
    const std::string lateCode = askCode(join());
    // Five wrong guesses block the guesser, so that even the right code is then answered with a
    // wait.
    for (int guess = 0; guess < 5; ++guess)
        redeem(guesser, "wrong");
    EXPECT_EQ(redeem(guesser, code).getInt("response"), RESPONSE_MUST_WAIT);

    // Connections are dropped before the clock jumps and the guesser logs in again afterwards, so
    // no session lives through the jump.
    const auto after = [&](std::chrono::hours span) -> TestPlayer& {
        local.dropConnections();
        clock.advance(span);
        return rejoin(guesser);
    };
    // An hour lifts the block while the code is still valid. The next step adds 23 hours, which
    // makes the other code 24 hours old and no longer found.
    EXPECT_TRUE(redeem(after(1h), code).containsKey("password"));
    EXPECT_EQ(redeem(after(23h), lateCode).getInt("response"), RESPONSE_NOT_FOUND);
}

} // namespace
} // namespace tests
