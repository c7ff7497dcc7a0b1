#pragma once

#include "core/InitData.h"
#include "platform/wire/ServerObject.h"

namespace core {
class Game;
struct Quest;
} // namespace core

namespace client {

/// Builds the rules of the logged-in player from the login reply, and makes them the application model's `game`.
class CoreLoader {
public:
    /// Does all the work. Throws when the rule script or an array of the reply is missing (a quest's "rewards" among
    /// them), or the rules refuse it.
    explicit CoreLoader(const platform::ServerObject& serverData);

    /// The script's challenges, those from index 2 on replaced by the ones that the record lists.
    static void loadChallenges(const platform::ServerObject& params);
    /// Replaces the player's quests with the record's.
    static void loadQuests(const platform::ServerObject& params);
    static core::Quest readQuest(const platform::ServerObject& record);

private:
    core::InitData readInitData() const;
    void loadExchanges(core::Game& game) const;

    const platform::ServerObject& serverData_;
};

} // namespace client
