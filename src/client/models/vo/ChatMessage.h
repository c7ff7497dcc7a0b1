#pragma once

#include "platform/wire/ServerObject.h"

namespace client {

/// One row of a clan's chat or of the public one.
struct ChatMessage {
    /// Where a friendly battle stands; any later state withdraws its row.
    enum BattleState { REQUESTED, RUNNING, ENDED };

    explicit ChatMessage(const platform::ServerObject& record);

    /// Of `MessageTypes`.
    int kind;
    int senderId;
    std::string sender;
    /// Server seconds.
    int time;
    std::string text;
    int emote;
    int battleId;
    int battleState;
    /// The opponent, the member that a comment is about, or the player who asks to join.
    std::string other;
    /// Of a join request only.
    int otherId;
    bool answered;
    /// The role that a promotion or demotion has led to.
    int role;
    /// As it came; the answer to a join request sends it back.
    platform::ServerObject record;
};

} // namespace client
