/*
 * Suggests moves by weighing units in elixir. The constructor sorts the live units into own and
 * enemy pieces, with positions turned to the side's view, where its own end has the larger y.
 * Spells are judged by worth against price, a defence by comparing the groups around the foremost
 * intruder, and the other moves by rating the hand through bestCard(). Pieces point at the field's
 * units, so a Tactics must not outlive the moment it was made for.
 */
#include "server/battle/Tactics.h"

#include "core/battle/units/Card.h"

namespace server {

using core::BattleField;
using core::Card;
using core::Point2;

namespace {

constexpr double LEFT_LANE = 200;
constexpr double RIGHT_LANE = 700;
constexpr double MIDDLE = BattleField::WIDTH / 2;
/// Enemies below this line are intruders, and a push starts on the other.
constexpr double ALARM_LINE = 500;
constexpr double STARTING_LINE = 760;
/// Further back, troops get wedged behind the base and buildings guard nothing.
constexpr double LAST_LINE = 1040;
constexpr double BUILDING_LINE = 800;
/// Those within this distance of a unit take part in its fight.
constexpr double FIGHT_RADIUS = 330;
/// What a side building or a base is worth in elixir.
constexpr double BUILDING_WORTH = 12;

double distance(const Point2& a, const Point2& b) {
    return core::CoreUtils::getDistance(a.x, a.y, b.x, b.y);
}

bool isSpell(const Card& card) {
    return core::CardTypes::isSpell(card.type);
}

bool isWalker(const Card& card) {
    return !isSpell(card) && card.speed > 0;
}

bool isBuilding(const core::Unit& unit) {
    return unit.id < Referee::BUILDING_COUNT;
}

// Negative damage means healing, so healers do not count as fighters.
bool canFight(const Card& card, const core::Unit& enemy) {
    return !isSpell(card) && card.focusUnit && card.bulletDamage > 0 && card.focusHeight <= enemy.z;
}

} // namespace

Tactics::Tactics(const Battle& battle, int side, base::Random& random) : battle_(battle), side_(side), random_(random) {
    for (const core::Unit& unit : battle.field().units.values()) {
        if (unit.disposed())
            continue;
        // The price of a card is split among its units: one of two from a card of 4 elixir is
        // worth 2, and 1 at half health. The factor 1.0 keeps the division from dropping
        // fractions.
        const double price = isBuilding(unit) ? BUILDING_WORTH : 1.0 * unit.card->elixirSize / unit.card->quantity;
        const Piece piece{&unit, seenFrom(side, {unit.x, unit.y}), price * unit.health / unit.cardHealth};
        (unit.side == side ? own_ : enemies_).push_back(piece);
    }
}

std::optional<Move> Tactics::spell(double share) const {
    std::optional<Move> best;
    for (const int type : battle_.hand(side_).cards()) {
        const Card& card = battle_.card(side_, type);
        if (!isSpell(card))
            continue;
        // The place of each possible target is tried as the centre. `share` rises with every find
        // and so serves as the best ratio so far: a spell of 3 elixir that achieves 4.5 sets it to
        // 1.5, which later ones must at least equal.
        for (const Piece& piece : card.bulletDamage < 0 ? own_ : enemies_) {
            if (const double found = spellWorth(card, piece.at) / card.elixirSize; found >= share) {
                share = found;
                best = {&card, piece.at};
            }
        }
    }
    return best;
}

double Tactics::spellWorth(const Card& spell, const Point2& centre) const {
    double worth = 0;
    for (const Piece& piece : spell.bulletDamage < 0 ? own_ : enemies_) {
        const core::Unit& unit = *piece.unit;
        if (distance(piece.at, centre) > spell.bulletDamageArea)
            continue;
        // Healing counts only up to the health that is missing. A unit priced at 4 with 50 of 100
        // health is worth 2, or 0.04 a point, so a spell that heals 80 adds 50 * 0.04 = 2.
        if (spell.bulletDamage < 0)
            worth += piece.worth / unit.health * std::min(-spell.bulletDamage, unit.cardHealth - unit.health);
        else if (isBuilding(unit) && spell.bulletDamage >= unit.health)
            worth += BUILDING_WORTH;
        else
            worth += piece.worth * std::min(1.0, spell.bulletDamage / unit.health);
    }
    return worth;
}

std::optional<Move> Tactics::defence(double risk) const {
    // The foremost enemy is the one with the largest y in this side's view; with no enemies the
    // search gives end().
    const auto intruder = std::ranges::max_element(enemies_, {}, [](const Piece& piece) { return piece.at.y; });
    if (intruder == enemies_.end() || intruder->at.y < ALARM_LINE)
        return std::nullopt;
    const Point2& at = intruder->at;
    if (worthAround(own_, at, FIGHT_RADIUS) + risk >= worthAround(enemies_, at, FIGHT_RADIUS))
        return std::nullopt;

    // Splash beats a swarm, and a swarm or a hard hitter beats one who comes alone.
    const bool isSwarm = intruder->unit->card->quantity > 2;
    const Card* answer = bestCard([&](const Card& card) {
        if (!canFight(card, *intruder->unit))
            return 0.0;
        // A building is of no use in a push, so this is its hour.
        const double eagerness = card.speed > 0 ? 1 : 2;
        const double fit = isSwarm ? card.bulletDamageArea : card.bulletDamage * card.quantity / card.bulletShootGap;
        // A card that is too dear is marked down, not ruled out. If it still wins, the caller
        // cannot play it yet and in effect saves for it.
        return eagerness * (card.elixirSize > battle_.elixir(side_) ? fit / 3 : fit);
    });
    if (!answer)
        return std::nullopt;
    const bool walks = answer->speed > 0;
    const double x = at.x + (MIDDLE - at.x) * (walks ? 0.2 : 0.6);
    // The answer lands 100 further back than its range, shifted towards the middle. Against an
    // intruder at y 600, a range of 200 gives 900, which a walker keeps and a building cuts to
    // 800.
    return Move{answer, {x, std::min(at.y + 100 + answer->bulletRangeMax, walks ? LAST_LINE : BUILDING_LINE)}};
}

std::optional<Move> Tactics::attack() const {
    const Piece* leader = nullptr;
    for (const Piece& piece : own_)
        if (isWalker(*piece.unit->card) && (!leader || piece.worth > leader->worth))
            leader = &piece;

    // The tough go first, and those who reach far follow them.
    const Card* next = bestCard([&](const Card& card) {
        if (!isWalker(card))
            return 0.0;
        // The 100 gives even a walker of no range a rating, so any walker can support a leader,
        // healers included. Without a leader, healers rate 0 and never open a push.
        if (leader)
            return 100 + card.bulletRangeMax;
        return card.bulletDamage < 0 ? 0 : card.health * card.quantity;
    });
    if (!next)
        return std::nullopt;
    return Move{next, leader ? Point2(leader->at.x, std::min(leader->at.y + 120, LAST_LINE))
                             : Point2(attackLane(), STARTING_LINE)};
}

std::optional<Move> Tactics::anything() const {
    // Adding 1 avoids a division by zero for a free card. Costs 2 and 3 rate 1/3 and 1/4, close
    // enough for the whim in bestCard() to swap them.
    const Card* cheapest = bestCard([](const Card& card) { return 1.0 / (1 + card.elixirSize); });
    if (!cheapest)
        return std::nullopt;
    return Move{cheapest, {cheapest->speed > 0 ? attackLane() : MIDDLE, STARTING_LINE}};
}

double Tactics::attackLane() const {
    std::array<double, 2> resistance{};
    for (const Piece& piece : enemies_)
        if (piece.at.x != MIDDLE)
            resistance[piece.at.x > MIDDLE] += piece.worth;
    // Picks the side with less enemy worth, buildings included; index 1 is the right. Pieces
    // exactly in the middle sway neither, and a tie is settled by chance.
    const bool right = resistance[0] == resistance[1] ? random_.chance(0.5) : resistance[1] < resistance[0];
    return (right ? RIGHT_LANE : LEFT_LANE) + random_.real(-40, 40);
}

const Card* Tactics::bestCard(const std::function<double(const Card&)>& rate) const {
    const Card* best = nullptr;
    double bestRating = 0;
    for (const int type : battle_.hand(side_).cards()) {
        const Card& card = battle_.card(side_, type);
        // A measure of whim keeps the same hand from always being played alike.
        if (const double rating = rate(card) * random_.real(0.5, 1); rating > bestRating) {
            bestRating = rating;
            best = &card;
        }
    }
    return best;
}

double Tactics::worthAround(const std::vector<Piece>& pieces, const Point2& centre, double radius) {
    double worth = 0;
    for (const Piece& piece : pieces)
        if (!isBuilding(*piece.unit) && distance(piece.at, centre) <= radius)
            worth += piece.worth;
    return worth;
}

} // namespace server
