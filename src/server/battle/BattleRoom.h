#pragma once

#include "server/Records.h"
#include "server/battle/ComputerOpponent.h"

#include <map>
#include <set>

namespace server {

class Sessions;

/// What a battle was entered as.
struct BattleTerms {
    /// The challenge whose cost was paid, and its type.
    int index = 0;
    int type = 0;
};

/// A battle and those who follow it: it tells them all that happens. A player who is away misses nothing but the
/// chance to act.
class BattleRoom final : private Battle::Listener {
public:
    enum class Entry { First, Again };

    BattleRoom(Sessions& sessions, int id, BattleTerms terms, BattleSetup setup);

    int id() const { return id_; }
    const BattleTerms& terms() const { return terms_; }
    const Battle& battle() const { return battle_; }
    /// None for anybody but the two players.
    std::optional<int> sideOf(int playerId) const;
    /// The players who are no computer, by side.
    std::vector<int> people() const;

    /// Runs the steps that are due.
    void advanceTo(std::int64_t nowMillis);

    /// These two send "battleStart" with the field as it stands.
    void enter(int playerId, Entry entry);
    void watch(int playerId, int side);
    void leave(int playerId);
    /// Whether the player is online and has not been told of the battle, neither by "battleStart" nor at a login.
    bool awaitsFirstEntry(int playerId) const;

    /// The point is on the field; see `Battle::summon`.
    void summon(int side, int type, const core::Point2& point) { battle_.summon(side, type, point); }
    void sendSticker(int playerId, int sticker);

    /// Keeps the room, even beyond the end, for a player whose login said that the battle runs. That client's record
    /// lacks the rewards, so it must come back for them.
    void expect(int playerId) { expected_.insert(playerId); }
    bool expects(int playerId) const { return expected_.contains(playerId); }
    /// Sends "battleEnd", now and to those who are expected.
    void announceEnd(ServerArray outcomes);
    bool isSettled() const { return !outcomes_.empty(); }
    bool isDone() const { return isSettled() && expected_.empty(); }

private:
    void onSummon(std::span<const core::SummonRecord> records) override;
    void onElixir(int side) override;
    void onRollCall() override;
    void onGoal(const Goal& goal) override;

    void admit(int playerId, int side, bool isRejoin);
    ServerObject playerRecord(int side) const;
    ServerArray standingUnits() const;
    ServerObject elixirRecord(int side) const;
    void broadcast(std::string_view command, const ServerObject& params, int exceptId = 0);

    Sessions& sessions_;
    int id_;
    BattleTerms terms_;
    Battle battle_;
    std::optional<ComputerOpponent> computer_;
    /// Who follows the battle, and from which side.
    std::map<int, int> audience_;
    std::set<int> expected_;
    ServerArray outcomes_;
};

} // namespace server
