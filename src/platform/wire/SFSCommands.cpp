/*
 * Answers two questions about a command by its name alone: how long to wait for its reply, and
 * which earlier wait it ends. One command has a long deadline, a fixed list has none, and every
 * other name, known or not, gets the default.
 */
#include "platform/wire/SFSCommands.h"

#include <algorithm>
#include <array>

namespace platform {

int SFSCommands::getDeadline(std::string_view command) {
    constexpr int MATCHMAKING_DEADLINE = 14000;
    constexpr int DEFAULT_DEADLINE = 3000;
    // A new command that may get no reply belongs in this list, or it is given the 3000
    // millisecond deadline.
    static constexpr std::array MAY_GO_UNANSWERED{BATTLE_CANCEL, BATTLE_LEAVE,  BATTLE_SUMMON,   BATTLE_SEND_STICKER,
                                                  INBOX_OPEN,    INBOX_CONFIRM, INBOX_BROADCAST, ISSUE_GET,
                                                  ISSUE_REPORT,  ISSUE_TRACK,   LOBBY_LEAVE,     LOBBY_EDIT,
                                                  REGISTER_PUSH, BUDDY_BATTLE,  CARD_NEW};

    if (command == BATTLE_START)
        return MATCHMAKING_DEADLINE;
    const bool awaited = std::ranges::find(MAY_GO_UNANSWERED, command) == MAY_GO_UNANSWERED.end();
    return awaited ? DEFAULT_DEADLINE : NO_DEADLINE;
}

std::optional<std::string_view> SFSCommands::getCanceled(std::string_view command) {
    // The cancelling command has no deadline itself, but the start it withdraws may still be
    // waiting out its 14 seconds.
    if (command == BATTLE_CANCEL)
        return BATTLE_START;
    return std::nullopt;
}

} // namespace platform
