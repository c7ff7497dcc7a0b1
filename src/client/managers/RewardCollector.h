#pragma once

#include "client/managers/BaseManager.h"
#include "client/models/Shared.h"

#include <deque>

namespace core {
class IntIntMap;
class TrophyReward;
} // namespace core

namespace platform {
class ServerObject;
}

namespace client {

/// Collects the rewards of quests and of the trophy road. Each is sent once and credited once, whatever becomes of
/// the screen that asked. Every login has its own collector.
class RewardCollector final : public BaseManager {
public:
    /// Data: the `core::Quest` that takes the place of a collected one, and is the player's already.
    static constexpr std::string_view QUEST_ADDED = "questAdded";

    /// Gets what a road reward gave, just before the player does; or null when the server has refused.
    using Reveal = std::function<void(const core::IntIntMap* outcomes)>;

    static RewardCollector& instance();
    /// Brings the progress of the player's quests up to date.
    static void measureQuests();

    /// Pays a passed quest, takes it from the player and tells the server. False, with nothing done, for any other id.
    bool collectQuest(int id);
    bool isWaitingForQuest() const { return pendingQuests_ > 0; }
    /// False, with nothing sent, when the rules refuse the claim. Otherwise `accepted` runs (to open the reveal), and
    /// then the server is told.
    bool claim(const core::TrophyReward& reward, Reveal reveal, const std::function<void()>& accepted);

private:
    void setUp() override;
    void questRewardCollect_responseHandler(const ServerObject& reply);
    void collectRoadReward_responseHandler(const ServerObject& reply);

    int pendingQuests_ = 0;
    /// The server answers claims in their order.
    std::deque<Reveal> pendingClaims_;
};

} // namespace client
