/*
 * Gives each command name as a compile-time string, together with two stateless lookups over those
 * strings. The text is what gets compared, so changing it means changing client and server
 * together, while renaming a constant affects only the source. Nothing in the table marks a
 * command that may go unanswered; that is decided by the list inside `getDeadline`, which has to
 * be kept in step when a command is added here.
 */
#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The names of the extension commands, for the client and the server alike, and how long the
/// client waits for each reply. docs/protocol.md has their fields.
struct SFSCommands {
    // The only command with the 14000 millisecond deadline, and the only one that `getCanceled`
    // ever returns.
    static constexpr std::string_view BATTLE_START = "battleStart";
    // Cancelling, leaving, summoning and stickers have no deadline; the other battle commands
    // apart from the start fall through to the default.
    static constexpr std::string_view BATTLE_CANCEL = "battleCancel";
    static constexpr std::string_view BATTLE_LEAVE = "battleLeave";
    static constexpr std::string_view BATTLE_END = "battleEnd";
    static constexpr std::string_view BATTLE_SEND_STICKER = "ss";
    static constexpr std::string_view BATTLE_ELIXIR_UPDATE = "x";
    static constexpr std::string_view BATTLE_NEW_ROUND = "battleNewRound";
    static constexpr std::string_view BATTLE_SUMMON = "s";
    static constexpr std::string_view BATTLE_UNIT_CHANGE = "u";

    static constexpr std::string_view RANK = "rank";
    static constexpr std::string_view PROFILE = "profile";
    static constexpr std::string_view COLLECT_ROAD_REWARD = "collectRoadReward";
    static constexpr std::string_view CARD_UPGRADE = "cardUpgrade";
    // Unlike `CARD_UPGRADE`, which gets the default deadline, this may go unanswered.
    static constexpr std::string_view CARD_NEW = "cardNew";
    static constexpr std::string_view EXCHANGE = "exchange";
    static constexpr std::string_view SELECT_NAME = "selectName";
    static constexpr std::string_view OAUTH = "oauth";
    // Along with `CARD_NEW`, the only command in this group without a deadline.
    static constexpr std::string_view REGISTER_PUSH = "registerPush";
    static constexpr std::string_view RESTORE = "restore";
    static constexpr std::string_view CHANGE_DECK = "changeDeck";
    static constexpr std::string_view PREFS = "prefs";

    // None of the three issue commands has a deadline, so a missing reply to them does not count
    // as late.
    static constexpr std::string_view ISSUE_REPORT = "issueReport";
    static constexpr std::string_view ISSUE_GET = "issueGet";
    static constexpr std::string_view ISSUE_TRACK = "issueTrack";

    // This whole group is absent from the list in `getDeadline` and so gets the default of 3000
    // milliseconds.
    static constexpr std::string_view BAN = "ban";
    static constexpr std::string_view BANNED_DATA_GET = "bannedDataGet";
    static constexpr std::string_view OFFENDER_DATA_GET = "offenderDataGet";
    static constexpr std::string_view INFRACTIONS_GET = "infractionsGet";
    static constexpr std::string_view INFRACTIONS_DELETE = "infractionsDelete";
    static constexpr std::string_view SEARCH_IN_CHATS = "searchInChats";

    // Of the lobby commands, only `LOBBY_LEAVE` and `LOBBY_EDIT` have no deadline.
    static constexpr std::string_view LOBBY_CREATE = "lobbyCreate";
    static constexpr std::string_view LOBBY_DATA = "lobbyData";
    static constexpr std::string_view LOBBY_INFO = "lobbyInfo";
    static constexpr std::string_view LOBBY_JOIN = "lobbyJoin";
    static constexpr std::string_view LOBBY_LEAVE = "lobbyLeave";
    static constexpr std::string_view LOBBY_MODERATION = "lobbyModeration";
    static constexpr std::string_view LOBBY_EDIT = "lobbyEdit";
    static constexpr std::string_view LOBBY_REPORT = "lobbyReport";
    static constexpr std::string_view LOBBY_PUBLIC = "lobbyPublic";
    static constexpr std::string_view LOBBY_PUBLIC_MESSAGE = "m";
    static constexpr std::string_view LOBBY_REMOVE = "lobbyRemove";

    static constexpr std::string_view BUDDY_ADD = "buddyAdd";
    static constexpr std::string_view BUDDY_REMOVE = "buddyRemove";
    // Has no deadline, whereas adding and removing a buddy get the default.
    static constexpr std::string_view BUDDY_BATTLE = "buddyBattle";

    // The two commands that get data have the default deadline; opening, confirming and
    // broadcasting have none.
    static constexpr std::string_view INBOX_GET_THREADS = "inboxGetThreads";
    static constexpr std::string_view INBOX_GET_RELATIONS = "inboxGetRelations";
    static constexpr std::string_view INBOX_OPEN = "inboxOpen";
    static constexpr std::string_view INBOX_CONFIRM = "inboxConfirm";
    static constexpr std::string_view INBOX_BROADCAST = "inboxBroadcast";

    // The challenge and quest commands all have the default deadline.
    static constexpr std::string_view CHALLENGE_JOIN = "challengeJoin";
    static constexpr std::string_view CHALLENGE_UPDATE = "challengeUpdate";
    static constexpr std::string_view CHALLENGE_GET_ALL = "challengeGetAll";
    static constexpr std::string_view CHALLENGE_COLLECT = "challengeCollect";
    static constexpr std::string_view QUEST_INIT = "questInit";
    static constexpr std::string_view QUEST_REWARD_COLLECT = "questRewardCollect";

    // Negative, so that it cannot be confused with a real wait, even one of zero; a caller must
    // test for it before using the result as a time.
    static constexpr int NO_DEADLINE = -1;

    /// Milliseconds within which a reply under the same name is expected, or `NO_DEADLINE`.
    static int getDeadline(std::string_view command);

    /// The command whose pending deadline this one clears too.
    static std::optional<std::string_view> getCanceled(std::string_view command);
};

/// Two commands that the administration tools send outside the table above, with the usual deadline.
struct AdminCommands {
    // `getDeadline` does not know these two names and reaches their 3000 milliseconds through its
    // fallback, so a change of the default affects them too.
    static constexpr std::string_view PLAYERS_GET = "playersGet";
    static constexpr std::string_view SPECTATE_BATTLES = "spectateBattles";
};

} // namespace platform
