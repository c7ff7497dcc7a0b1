#pragma once

#include "client/controls/items/battle/RewardRow.h"
#include "client/controls/overlays/BaseOverlay.h"
#include "platform/wire/ServerObject.h"

namespace client {

class BattleData;

/// The mood of a battle's end: the sound, the backdrop and the shower of particles. Making one empties the record's
/// `outcomes`.
class EndOverlay : public BaseOverlay {
public:
    /// `rewards` are the outcome records of the two sides, and `playerIndex` is the local player's place among them,
    /// or -1 for a spectator.
    EndOverlay(std::shared_ptr<BattleData> battleData, int playerIndex, ServerArray rewards, bool inTutorial);

    const int playerIndex;
    /// The local player's; 0 for a spectator.
    const int score;
    /// That score over the opponent's: infinite for a clean win, not a number at 0 : 0, and 1 for a spectator.
    const double winRatio;
    const bool inTutorial;

protected:
    void initialize() override;
    Ref<DisplayObject> defaultOverlayFactory() override;
    /// What the local player has won or lost.
    virtual std::vector<RewardRow> getRewardsCollection() const;

    bool isSpectator() const { return playerIndex < 0; }
    /// A spectator stands with the first side.
    const ServerObject& ownRecord() const { return rewards_.getObject(playerIndex == 1 ? 1 : 0); }
    const ServerObject& opponentRecord() const { return rewards_.getObject(playerIndex == 1 ? 0 : 1); }

    std::shared_ptr<BattleData> battleData_;

private:
    void showParticles();

    ServerArray rewards_;
};

} // namespace client
