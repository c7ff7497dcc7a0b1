#pragma once

#include "client/models/vo/RewardData.h"
#include "core/battle/BattleField.h"
#include "platform/wire/ServerObject.h"

namespace client {

/// One of the two players of a battle.
struct BattleSide {
    int id = 0;
    std::string name;
    int point = 0;
    /// The HUD keeps it up to date.
    int score = 0;
};

/// The record of one battle. "Allise" is the side that this client plays or watches, and "axis" the other.
class BattleData {
public:
    /// Builds the field from the reply that starts a battle, charges a player who enters it, and sets the game's
    /// clock to the battle's; `replyAge` is how many milliseconds ago the reply came. The mode's map must be loaded.
    /// Throws, with nothing charged, for a reply or a map that makes no battle.
    explicit BattleData(platform::ServerObject reply, double replyAge = 0);

    core::IntCardMap& getAlliseDeck() const;
    core::IntCardMap& getAxiseDeck() const;
    double getAlliseEllixir() const;
    /// What the tutorial steps of this battle count from.
    int getBattleStep() const;
    bool isSpectator() const { return userType != 0; }

    int roomId = -1;
    bool singleMode = false;
    base::Ref<core::BattleField> battleField;
    BattleSide allise;
    BattleSide axis;
    /// Filled by the end overlay; each widget of the dashboard takes out what it animates.
    std::vector<RewardData> outcomes;
    /// The whole reply.
    platform::ServerObject sfsData;
    /// 0 for a player, 1 for a spectator.
    int userType = 0;

private:
    void buildField();
    void chargeEntry() const;
};

/// The running battle or, after it, the latest one; null before the first.
BattleData* latestBattle();

/// A reward of the latest battle, and its place among those that were left.
struct TakenOutcome : RewardData {
    int position = 0;
};
/// Takes the first of the latest battle's outcomes that passes the test.
std::optional<TakenOutcome> takeBattleOutcome(const std::function<bool(const RewardData&)>& wanted);

} // namespace client
