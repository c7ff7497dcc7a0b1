/*
 * Connects one battle with the clients that see it. The room steps the battle up to a given time,
 * lets the computer act after each step, and listens to the battle in order to turn its events
 * into pushed commands. The audience maps each present player, contestant or watcher, to the side
 * they see, and decides who receives what. Whoever comes in gets the whole present state first and
 * the events from then on.
 */
#include "server/battle/BattleRoom.h"

#include "base/Numbers.h"
#include "core/Game.h"
#include "server/session/Sessions.h"

#include <fmt/format.h>

namespace server {
namespace {

ServerObject toRecord(const core::SummonRecord& summon) {
    ServerObject record{{"i", summon.id},   {"t", summon.type}, {"l", summon.level},
                        {"s", summon.side}, {"x", summon.x},    {"y", summon.y}};
    // A negative health means that none is given, and the key is left out; 0 is still sent.
    if (summon.health >= 0)
        record.put("h", summon.health);
    return record;
}

} // namespace

// The battle receives this room as its listener before the room is fully built. Its constructor
// may only store the reference, as a call to the listener from there would reach an unfinished
// object.
BattleRoom::BattleRoom(Sessions& sessions, int id, BattleTerms terms, BattleSetup setup)
    : sessions_(sessions), id_(id), terms_(terms), battle_(std::move(setup), *this) {
    // Only side 1 is ever played by the computer here.
    if (battle_.contestant(1).isComputer())
        computer_.emplace(battle_, 1);
}

// Goes by the contestants, whether present or not; a watcher has no side.
std::optional<int> BattleRoom::sideOf(int playerId) const {
    for (const int side : {0, 1})
        if (battle_.contestant(side).id == playerId)
            return side;
    return std::nullopt;
}

// The human contestants in the order of their sides, without the watchers.
std::vector<int> BattleRoom::people() const {
    std::vector<int> ids;
    for (const int side : {0, 1})
        if (!battle_.contestant(side).isComputer())
            ids.push_back(battle_.contestant(side).id);
    return ids;
}

// Catches up in whole steps and leaves the rest for the next call. If a step were 25 ms, a field
// at 1000 asked for 1060 would go to 1025 and 1050. A second call for the same moment does
// nothing, so ticks and summons can both call this.
void BattleRoom::advanceTo(std::int64_t nowMillis) {
    while (!battle_.isOver() && battle_.field().now + core::BattleField::DELTA_TIME <= static_cast<double>(nowMillis)) {
        battle_.step();
        // Thinks once for each step, so its play does not depend on how many steps a single call
        // has to make up.
        if (computer_)
            computer_->think();
    }
}

// For contestants only: value() throws for anybody else, and watchers come in through watch().
void BattleRoom::enter(int playerId, Entry entry) {
    expected_.erase(playerId);
    if (entry == Entry::Again)
        battle_.restartTutorial();
    admit(playerId, sideOf(playerId).value(), entry == Entry::Again);
}

void BattleRoom::watch(int playerId, int side) {
    admit(playerId, side, false);
}

void BattleRoom::admit(int playerId, int side, bool isRejoin) {
    const core::BattleField& field = battle_.field();
    // Entering again replaces the side and adds no second entry. From here on the player also
    // receives the broadcasts.
    audience_[playerId] = side;
    sessions_.push(playerId, SFSCommands::BATTLE_START,
                   {{"roomId", id_},
                    {"side", side},
                    {"userType", sideOf(playerId) ? 0 : 1},
                    {"rejoin", isRejoin},
                    {"singleMode", computer_.has_value()},
                    {"index", terms_.index},
                    {"type", terms_.type},
                    {"mode", field.field->mode},
                    {"friendlyMode", field.friendlyMode},
                    {"startAt", field.startAt},
                    {"now", battle_.field().now},
                    {"p0", playerRecord(0)},
                    {"p1", playerRecord(1)},
                    {"units", standingUnits()}});
    sessions_.push(playerId, SFSCommands::BATTLE_ELIXIR_UPDATE, elixirRecord(side));
    // Somebody who comes back after the end gets the start and the end in a row, and so still sees
    // the outcome.
    if (isSettled())
        sessions_.push(playerId, SFSCommands::BATTLE_END, {{"outcomes", outcomes_}});
}

// The contestant keeps the side and the battle goes on; only the pushes to this player stop.
void BattleRoom::leave(int playerId) {
    audience_.erase(playerId);
    expected_.erase(playerId);
}

// An expected player has logged in again and enters by a request of its own, so a first entry
// would come on top of that.
bool BattleRoom::awaitsFirstEntry(int playerId) const {
    return sessions_.isOnline(playerId) && !audience_.contains(playerId) && !expects(playerId);
}

void BattleRoom::sendSticker(int playerId, int sticker) {
    // The sender's client shows its own sticker by itself, and would take an echo for the opponent's.
    broadcast(SFSCommands::BATTLE_SEND_STICKER, {{"t", sticker}}, playerId);
}

void BattleRoom::announceEnd(ServerArray outcomes) {
    // Kept for those who enter after this broadcast.
    outcomes_ = std::move(outcomes);
    broadcast(SFSCommands::BATTLE_END, {{"outcomes", outcomes_}});
}

void BattleRoom::onSummon(std::span<const core::SummonRecord> records) {
    ServerArray units;
    for (const core::SummonRecord& record : records)
        units.add(toRecord(record));
    broadcast(SFSCommands::BATTLE_SUMMON, {{"units", units}, {"time", battle_.field().now}});
}

// Goes only to those who look from this side, so the opponent is not told of it.
void BattleRoom::onElixir(int side) {
    for (const auto& [playerId, seenSide] : audience_)
        if (seenSide == side)
            sessions_.push(playerId, SFSCommands::BATTLE_ELIXIR_UPDATE, elixirRecord(side));
}

// Sends the ids of all living units instead of the one that died, so each message is complete
// without the earlier ones.
void BattleRoom::onRollCall() {
    ServerArray keys;
    for (const core::Unit& unit : battle_.field().units.values())
        if (!unit.disposed())
            keys.add(unit.id);
    broadcast(SFSCommands::BATTLE_UNIT_CHANGE, {{"keys", keys}});
}

void BattleRoom::onGoal(const Goal& goal) {
    broadcast(SFSCommands::BATTLE_NEW_ROUND, {{"round", goal.nextRound},
                                              {"winner", goal.side},
                                              {"0", battle_.scores()[0]},
                                              {"1", battle_.scores()[1]},
                                              {"unitId", goal.unitId}});
}

// The deck is written in the hand's present order, so a returning client gets the hand as it is
// now. Types 101 and 104 at levels 3 and 5 become "101:3,104:5".
ServerObject BattleRoom::playerRecord(int side) const {
    std::vector<std::string> deck;
    for (const int type : battle_.hand(side).order())
        deck.push_back(fmt::format("{}:{}", type, battle_.card(side, type).level));
    const Contestant& player = battle_.contestant(side);
    return {{"id", player.id},
            {"name", player.name},
            {"xp", player.xp},
            {"point", player.point},
            {"wins", player.wins},
            {"deck", fmt::to_string(fmt::join(deck, ","))},
            {"score", battle_.scores()[side]}};
}

// Includes the health, unlike a bare list of ids, so that a newcomer sees the damage done so far.
ServerArray BattleRoom::standingUnits() const {
    ServerArray units;
    for (const core::Unit& unit : battle_.field().units.values())
        if (!unit.disposed())
            units.add(toRecord({unit.id, unit.card->type, unit.card->level, unit.side, unit.x, unit.y, unit.health}));
    return units;
}

// Rounds down, in keeping with the battle, which reports a new whole number only: 4.7 on side 1 is
// sent as "1" with 4.
ServerObject BattleRoom::elixirRecord(int side) const {
    return ServerObject().put(std::to_string(side), base::floorToInt(battle_.elixir(side)));
}

void BattleRoom::broadcast(std::string_view command, const ServerObject& params, int exceptId) {
    for (const auto& [playerId, side] : audience_)
        if (playerId != exceptId)
            sessions_.push(playerId, command, params);
}

} // namespace server
