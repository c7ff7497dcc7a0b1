/*
 * Gives the social tests their matchers, their starting clan and short ways to send commands as a
 * player. Has and Rows compare records loosely by field, while inClan and inPublic pick the room a
 * command is sent to. Building the fixture already logs in two players and founds the clan.
 */
#pragma once

#include "support/ServerTest.h"

namespace tests {

/// Matches a record that has these fields, whatever else it has.
MATCHER_P(HasFieldsOf, fields, "has " + testing::PrintToString(fields)) {
    // Walks the expected fields, not those of the record, so extra fields pass unnoticed.
    return std::ranges::all_of(fields,
                               [&](const platform::ServerField& field) { return arg.get(field.key) == field.value; });
}

// Fixes the parameter type, so that tests can write a braced list, from which the matcher template
// could not deduce one.
inline auto Has(const ServerObject& fields) {
    return HasFieldsOf(fields);
}

/// Matches an array of exactly such records.
template <class... Matchers>
auto Rows(Matchers... matchers) {
    // Order and count both matter; Rows() with no arguments demands an empty array.
    return testing::ResultOf([](const ServerArray& array) { return array.objects(); },
                             testing::ElementsAre(matchers...));
}

/// Ann leads the clan "Night Owls", and Bob is its other member.
class SocialTest : public ServerTest {
protected:
    static ServerObject clanForm(const ServerObject& changes = {}) {
        return ServerObject{
            {"name", "Night Owls"}, {"bio", "We play after dark."}, {"pri", 0}, {"max", 10}, {"min", 0}, {"pic", 7}}
            .putAll(changes);
    }

    // Null while the player is in no clan room.
    static const platform::Room* clanRoom(const TestPlayer& player) { return player.roomOf("lobbies"); }
    static ServerObject inClan(TestPlayer& player, std::string_view command, ServerObject params = {}) {
        return player.ask(command, std::move(params), clanRoom(player));
    }
    static ServerObject inPublic(TestPlayer& player, std::string_view command, ServerObject params) {
        // Enters the public room before each command, since the command needs that room as its
        // target.
        player.ask(SFSCommands::LOBBY_PUBLIC);
        return player.ask(command, std::move(params), player.roomOf("publics"));
    }

    TestPlayer& named(const std::string& name) { return join(account().veteran().name(name)); }
    TestPlayer& member(const std::string& name) {
        TestPlayer& player = named(name);
        EXPECT_EQ(player.code(SFSCommands::LOBBY_JOIN, {{"id", clanId}}), 0);
        return player;
    }
    int moderate(TestPlayer& officer, const TestPlayer& target, int action) {
        return officer.code(SFSCommands::LOBBY_MODERATION, {{"id", target.id}, {"pr", action}}, clanRoom(officer));
    }
    ServerArray messages(TestPlayer& player) { return inClan(player, SFSCommands::LOBBY_INFO).getArray("messages"); }

    // These three are initialised in the order they are declared, and it must stay so: the clan
    // needs Ann, and member("Bob") reads clanId.
    TestPlayer& ann = named("Ann");
    const int clanId = ann.ask(SFSCommands::LOBBY_CREATE, clanForm()).getInt("id");
    TestPlayer& bob = member("Bob");
};

} // namespace tests
