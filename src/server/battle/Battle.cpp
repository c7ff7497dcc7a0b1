#include "server/battle/Battle.h"

#include "core/Game.h"
#include "core/scripts/ScriptEngine.h"

#include <utility>

namespace server {

using core::BattleField;
using core::Point2;
using core::ScriptEngine;

namespace {

constexpr int STEPS_PER_SECOND = 1000 / BattleField::DELTA_TIME;
/// Shots are numbered from their unit's id times 10000, and no battle has 100000 units.
constexpr int FIRST_SPELL_ID = 1'000'000'000;
/// How long news of a payment may take to reach the client and its next drop to come back, in milliseconds.
constexpr int LONGEST_ROUND_TRIP = 2000;
/// Mirroring a point on the edge of the summon area there and back may leave it a hair outside.
constexpr double ROUNDING = 1e-6;
/// A little more than the width of the largest troop.
constexpr double PASSAGE = 100;

int countAlive(const BattleField& field) {
    return static_cast<int>(std::ranges::count(field.units.values(), false, &core::Unit::disposed));
}

/// Moves a unit's place, as its side sees it, in from the edges. A building leaves room for others to pass, whom it
/// would squeeze through the wall otherwise.
Point2 keepClearOfWalls(const core::Card& card, const Point2& place) {
    const double margin = card.speed > 0 ? BattleField::SUMMON_PADDING : card.sizeH + PASSAGE;
    return {std::clamp(place.x, margin, BattleField::WIDTH - margin), std::min(place.y, BattleField::HEIGHT - margin)};
}

} // namespace

Battle::Battle(BattleSetup setup, Listener& listener)
    : listener_(listener), isTutorial_(setup.isTutorial), sides_{Side{setup.sides[0]}, Side{setup.sides[1]}},
      referee_(startField(setup), {setup.sides[0].level(), setup.sides[1].level()}) {}

BattleField& Battle::startField(BattleSetup& setup) {
    const auto now = static_cast<double>(setup.nowMillis);
    field_.initialize({.game_0 = contestant(0).makeGame(),
                       .game_1 = contestant(1).makeGame(),
                       .field = std::make_unique<core::FieldData>(setup.mode, std::move(setup.map)),
                       .startAt = std::ceil(now / 1000),
                       .now = now,
                       .friendlyMode = setup.friendlyMode});
    for (const int side : {0, 1})
        field_.decks.set(side, BattleField::getDeckCards(*field_.games[side], hand(side).order(), setup.friendlyMode));
    field_.requireTargetsForDecks();
    field_.spellId = FIRST_SPELL_ID;
    field_.state = BattleField::STATE_2_STARTED;
    return field_;
}

void Battle::step() {
    if (isOver())
        return;
    const auto elixirBefore = field_.elixirUpdater.bars;
    field_.update(BattleField::DELTA_TIME);

    for (const int side : {0, 1})
        if (std::floor(elixir(side)) != std::floor(elixirBefore[side]))
            listener_.onElixir(side);
    const int fallen = nextUnitId_ - countAlive(field_);
    const bool somebodyFell = std::exchange(fallen_, fallen) != fallen;
    if (++steps_ % STEPS_PER_SECOND == 0 || somebodyFell)
        listener_.onRollCall();
    for (const Goal& goal : referee_.judge())
        listener_.onGoal(goal);
    if (referee_.isOver())
        field_.state = BattleField::STATE_4_ENDED;
}

bool Battle::summon(int side, int type, const Point2& point) {
    const bool accepted = trySummon(side, type, seenFrom(side, point));
    listener_.onElixir(side);
    return accepted;
}

bool Battle::trySummon(int side, int type, Point2 drop) {
    if (isOver() || !hand(side).holds(type) || !BattleField::validateSummonPosition(drop))
        return false;
    // A client may see a building fall a moment early. So only a drop that no state of the field allows is refused,
    // and one in a lane that is still closed is pulled back.
    if (Point2 widest = drop;
        field_.fixSummonPosition(widest, type, BattleField::SUMMON_AREA_BOTH).y > drop.y + ROUNDING)
        return false;
    field_.fixSummonPosition(drop, type, field_.getSummonState(1 - side));

    const core::Card& played = card(side, type);
    if (elixir(side) < played.elixirSize) {
        if (mayHaveSeemedAffordable(side, played.elixirSize))
            turnHand(side, type);
        return false;
    }

    field_.elixirUpdater.updateAt(side, elixir(side) - played.elixirSize);
    sides_[side].lastCost = played.elixirSize;
    sides_[side].lastSummonAt = field_.now;
    turnHand(side, type);
    const auto records = formation(side, played, drop);
    core::summonUnits(field_, records, 0);
    listener_.onSummon(records);
    return true;
}

/// A client turns its hand at the drop, and may drop a second card before it hears what the first one cost. The hands
/// must stay alike even then; but granting this only once for each summon keeps a cheat from leafing through the deck.
bool Battle::mayHaveSeemedAffordable(int side, int cost) {
    const int unheard = std::exchange(sides_[side].lastCost, 0);
    return field_.now - sides_[side].lastSummonAt <= LONGEST_ROUND_TRIP && elixir(side) + unheard >= cost;
}

void Battle::turnHand(int side, int type) {
    sides_[side].hand.turn(type);
    if (!isTutorial_ || side != 0)
        return;
    const int pauseAfter = ScriptEngine::getInt(ScriptEngine::T64_BATTLE_PAUSE_TIME, field_.field->mode,
                                                contestant(0).wins, ++field_.numSummonedUnits);
    if (pauseAfter > 0)
        field_.pauseTime = field_.now + pauseAfter;
}

void Battle::restartTutorial() {
    if (!isTutorial_)
        return;
    field_.numSummonedUnits = 0;
    field_.pauseTime = std::numeric_limits<double>::max();
}

std::vector<core::SummonRecord> Battle::formation(int side, const core::Card& card, const Point2& drop) {
    const auto recordAt = [&](int id, const Point2& seen) {
        const Point2 place = seenFrom(side, seen);
        return core::SummonRecord{id, card.type, card.level, side, place.x, place.y};
    };
    if (core::CardTypes::isSpell(card.type))
        return {recordAt(field_.spellId++, drop)};

    std::vector<core::SummonRecord> records;
    for (int i = 0; i < card.quantity; ++i) {
        const Point2 place(core::CoreUtils::getXPosition(card.quantity, i, drop.x),
                           core::CoreUtils::getYPosition(card.quantity, i, drop.y));
        records.push_back(recordAt(nextUnitId_++, keepClearOfWalls(card, place)));
    }
    return records;
}

} // namespace server
