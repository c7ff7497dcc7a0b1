#pragma once

namespace platform {
class ServerArray;
}

/// What the "outcomes" of a battle's end, one record for each side, mean for the local player.
namespace client::BattleOutcome {

/// Which record is the local player's; -1 for a spectator.
int playerIndexIn(const platform::ServerArray& outcomes);
/// -1 for a draw.
int losingSide(const platform::ServerArray& outcomes);
/// Gives the local player the rewards, and moves the tutorial on. `battleStep` is the battle's, before its rewards.
void collect(const platform::ServerArray& outcomes, int battleStep);

/// A won book is its slot's once it has flown there on the home page. This puts one there that has had no chance to,
/// before the next battle's record replaces the last.
void shelveWonBook();

} // namespace client::BattleOutcome
