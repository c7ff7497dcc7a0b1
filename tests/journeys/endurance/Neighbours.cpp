/*
 * Keeps three players without screens in one clan and, at each call of stir, lets one of them send
 * a request drawn at random. The constructor creates the accounts, has the first found the clan
 * and the others join it; adopt then ties the player's account to them. Connections are opened by
 * at, on first use and again after a loss. The draws come from a random of its own, apart from the
 * journey's.
 */
#include "journeys/endurance/Neighbours.h"

#include "platform/wire/SFSCommands.h"

#include <fmt/core.h>

namespace tests {

using platform::ServerArray;
using platform::ServerObject;
using platform::SFSCommands;

namespace {

// The first three are values of "m", the kind of a chat message; the next three are values of
// "pr", the answer or measure sent with a request.
constexpr int CLAN_BATTLE = 30;
constexpr int JOIN_REQUEST = 41;
constexpr int EMOTE = 51;
constexpr int KICK = 12;
constexpr int DEMOTE = 14;
constexpr int ADMIT = 16;

// A request ready to send. Entries may leave out the later members, as LOBBY_PUBLIC does.
struct Deed {
    std::string_view command;
    ServerObject params;
    std::string_view roomGroup;
};

/// The latest message of a kind in the neighbour's chats.
ServerObject latest(const TestPlayer& neighbour, int kind) {
    // Later matches overwrite earlier ones. Without a match the object stays empty, and the deeds
    // built on it are sent all the same.
    ServerObject found;
    for (const ServerObject& message : neighbour.received(SFSCommands::LOBBY_PUBLIC_MESSAGE))
        if (message.getInt("m") == kind)
            found = message;
    return found;
}

} // namespace

Neighbours::Neighbours(LocalServer& local, std::uint64_t seed) : local_(local), random_(seed) {
    for (const char* name : {"Ann", "Bob", "سارا"})
        neighbours_.push_back({local.create(account().veteran().name(name).points(400).gems(1000))});
    const ServerObject form{
        {"name", "Night Owls"}, {"bio", "We play after dark."}, {"pri", 0}, {"max", 50}, {"min", 0}, {"pic", 7}};
    // The clan must exist before the others join, since its id comes from this reply.
    clanId = at(0).ask(SFSCommands::LOBBY_CREATE, form).getInt("id");
    for (const int member : {1, 2})
        at(member).ask(SFSCommands::LOBBY_JOIN, {{"id", clanId}});
}

TestPlayer& Neighbours::at(int index) {
    Neighbour& neighbour = neighbours_.at(index);
    // A new login replaces the old object, so a reference kept from an earlier call dangles once
    // that neighbour has lost the connection. An index out of range throws.
    if (!neighbour.player || !neighbour.player->isConnected())
        neighbour.player = std::make_unique<TestPlayer>(local_, neighbour.credentials);
    return *neighbour.player;
}

void Neighbours::adopt(const Credentials& player) {
    // Lives only until the method returns, so the game can log in to the account afterwards.
    TestPlayer newcomer(local_, player);
    newcomer.ask(SFSCommands::LOBBY_JOIN, {{"id", clanId}});
    for (int index = 0; index < std::ssize(neighbours_); ++index)
        newcomer.ask(SFSCommands::BUDDY_ADD, {{"invitationCode", at(index).loginReply.getText("invitationCode")},
                                              {"udid", std::to_string(player.id)}});
    playerId = player.id;
}

std::string Neighbours::stir() {
    const int index = random_.below(std::ssize(neighbours_));
    TestPlayer& neighbour = at(index);
    // One time in twenty he only leaves; at logs him in when he is next needed.
    if (random_.chance(0.05)) {
        neighbour.disconnect();
        return fmt::format("neighbour {} leaves", index);
    }

    const auto chat = SFSCommands::LOBBY_PUBLIC_MESSAGE;
    const std::string words = fmt::format("hello سلام {}", random_.next());
    // All 17 deeds are built at each call, so their draws are made whichever is chosen. In the
    // moderation deed, the lower bound rises from 12 to 13 while mayPutOut is false, which rules
    // out KICK.
    const std::vector<Deed> deeds{
        {chat, {{"t", words}}, "lobbies"},
        {chat, {{"t", words}}, "publics"},
        {chat, {{"m", EMOTE}, {"e", random_.below(2)}}, "lobbies"},
        {chat, {{"m", CLAN_BATTLE}, {"st", 0}, {"bt", random_.chance(0.5)}}, "lobbies"},
        {chat, {{"m", CLAN_BATTLE}, {"st", 0}, {"bid", latest(neighbour, CLAN_BATTLE).getInt("bid")}}, "lobbies"},
        {chat, latest(neighbour, JOIN_REQUEST).put("pr", ADMIT + random_.below(2)), "lobbies"},
        {SFSCommands::LOBBY_REPORT, latest(neighbour, 0), "lobbies"},
        {SFSCommands::LOBBY_PUBLIC},
        {SFSCommands::LOBBY_JOIN, {{"id", clanId}}},
        {SFSCommands::LOBBY_EDIT, {{"pri", random_.below(2)}, {"pic", random_.below(100)}}, "lobbies"},
        {SFSCommands::LOBBY_MODERATION,
         {{"id", playerId}, {"pr", random_.between(mayPutOut ? KICK : KICK + 1, DEMOTE)}},
         "lobbies"},
        {SFSCommands::BUDDY_BATTLE, {{"o", playerId}, {"bs", 0}}},
        {SFSCommands::BUDDY_BATTLE, neighbour.last(SFSCommands::BUDDY_BATTLE).put("bs", 1)},
        {SFSCommands::BUDDY_BATTLE, neighbour.last(SFSCommands::BUDDY_BATTLE).put("bs", 3)},
        {SFSCommands::INBOX_BROADCAST,
         {{"senderId", neighbour.id}, {"receiverIds", ServerArray{playerId}}, {"type", 0}, {"text", words}}},
        {SFSCommands::BATTLE_SEND_STICKER, {{"t", random_.below(4)}}},
        random_.chance(0.3) ? Deed{SFSCommands::BATTLE_START, {{"index", 0}}} : Deed{SFSCommands::BATTLE_CANCEL}};

    // Each deed is equally likely, and nothing checks whether it suits the moment: a sticker may
    // be sent without a battle, or an answer without a challenge.
    const Deed& deed = deeds[random_.below(std::ssize(deeds))];
    neighbour.sendRequest(deed.command, deed.params, neighbour.roomOf(deed.roomGroup));
    if (random_.chance(0.1))
        neighbour.forget();
    return fmt::format("neighbour {} sends {} {}", index, deed.command, platform::ServerValue(deed.params).toString());
}

} // namespace tests
