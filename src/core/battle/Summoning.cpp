/*
 * Turns summon records into units and spells on a field, and a unit's attack into a bullet. A
 * record passes the check, gets a card and goes to one of the factories in the options, which
 * decide the class that is made. A unit then enters both the collision world of its height and the
 * field's unit map, while a spell enters just the bullet map, as a shot does.
 */
#include "core/battle/Summoning.h"

#include "base/Numbers.h"
#include "core/battle/BattleField.h"
#include "core/battle/Muzzles.h"
#include "core/battle/units/Card.h"
#include "core/constants/CardTypes.h"
#include "core/constants/ResourceType.h"
#include "core/utils/Diagnostics.h"
#include "core/utils/GraphicMetrics.h"

namespace core {
namespace {

constexpr double SPELL_DISTANCE_FACTOR = 0.7;

/// Takes the summon time off a card, which others share, for as long as it lives.
class SummonTimeWaiver {
public:
    // Unit::setUp turns the card's summon time into a point of field time, so the card can have
    // its own value back as soon as the unit is set up.
    SummonTimeWaiver(Card& card, bool waived) : card_(card), summonTime_(card.summonTime) {
        if (waived)
            card.summonTime = 0;
    }
    ~SummonTimeWaiver() { card_.summonTime = summonTime_; }

private:
    Card& card_;
    int summonTime_;
};

// The deck's card wins even when the record names another level: a record of level 3 gives a unit
// of level 5 if the deck holds that card at level 5.
base::Ref<Card> cardFor(const BattleField& battleField, const SummonRecord& record) {
    if (const auto deck = battleField.decks.get(record.side); deck && deck->exists(record.type))
        return deck->get(record.type);
    trace("Card {} is not in the deck of side {}; making one of level {}", record.type, record.side, record.level);
    return std::make_shared<Card>(*battleField.games[record.side], record.type, record.level);
}

Bullet& addBullet(base::Ref<Bullet> bullet) {
    bullet->battleField->bullets.set(bullet->id, bullet);
    return *bullet;
}

Bullet& addSpell(Placement placement, const BulletFactory& makeSpell) {
    // Read before the position is overwritten below, for a spell's placement arrives with the
    // target and leaves with the start.
    const Point3 target(placement.position.x, placement.position.y, 0);
    const Point3 offset = GraphicMetrics::getSpellStartPoint(placement.card->type);
    // Each side's spells come from the opposite direction. With a target y of 1000 and an offset y
    // of 500, the flight starts at 1350 for side 0 and at 650 for side 1.
    const double backwards = placement.side == 0 ? SPELL_DISTANCE_FACTOR : -SPELL_DISTANCE_FACTOR;
    placement.position = {target.x + offset.x, target.y + offset.y * backwards, offset.z * SPELL_DISTANCE_FACTOR};
    return addBullet(makeSpell(std::move(placement), target));
}

} // namespace

void ArmedUnit::attack(Unit& enemy) {
    Unit::attack(enemy);
    // An explosive unit that dies passes itself as the enemy. The direction is then atan2(0, 0),
    // which is 0, and the bullet aims at the unit's own place.
    shoot(*this, enemy, muzzleTowards(*this, enemy));
}

base::Ref<Unit> makeArmedUnit(Placement placement) {
    return base::make<ArmedUnit>(std::move(placement));
}

base::Ref<Bullet> makePlainBullet(Placement placement, const Point3& target) {
    return base::make<Bullet>(std::move(placement), target);
}

bool isSummonable(const SummonRecord& record) {
    // Formations and pushes take units a little beyond the edges.
    const auto isNear = [](double position, double size) { return position >= -size && position <= 2 * size; };
    // The side later indexes the field's games, so other values must stop here. A NaN coordinate
    // fails the comparisons and is refused as well.
    return record.id >= 0 && (record.side == 0 || record.side == 1) && ResourceType::isCard(record.type) &&
           isNear(record.x, BattleField::WIDTH) && isNear(record.y, BattleField::HEIGHT);
}

GameObject& summonUnit(BattleField& battleField, const SummonRecord& record, const SummonOptions& options) {
    if (!isSummonable(record))
        throw std::invalid_argument(fmt::format("Summon {} has no proper side, card or place", record.id));
    const auto card = cardFor(battleField, record);
    const SummonTimeWaiver waiver(*card, options.noSummonTime);
    Placement placement{record.id, &battleField, card, record.side, Point3(record.x, record.y, card->z)};
    if (CardTypes::isSpell(record.type))
        return addSpell(std::move(placement), options.makeSpell);

    const auto unit = options.makeUnit(std::move(placement));
    battleField.field->worldAt(card->z).add(unit);
    // Replaces the present health alone. `cardHealth` keeps the full value, at which setHealth
    // caps and with which healers compare.
    if (record.health >= 0)
        unit->health = record.health;
    battleField.units.set(record.id, unit);
    return *unit;
}

void summonUnits(BattleField& battleField, std::span<const SummonRecord> records, double lag,
                 const SummonOptions& options) {
    // With a lag of -300, the summon times are counted from 300 milliseconds ago.
    if (lag < 0)
        battleField.forceUpdate(base::toInt(lag));
    for (const SummonRecord& record : records) {
        // Checked here too because summonUnit throws, and one bad record must not cost the rest of
        // the message.
        if (isSummonable(record))
            summonUnit(battleField, record, options);
        else
            trace("Summon {} has no proper side, card or place", record.id);
    }
    if (lag < 0)
        battleField.forceUpdate(base::toInt(-lag));
}

Point3 muzzleTowards(const Unit& shooter, const Unit& enemy) {
    // The arguments of atan2 are swapped to suit getFlamePosition: an enemy straight up the screen
    // gives 0, one straight to the left gives a quarter turn.
    return getFlamePosition(shooter.card->type, std::atan2(shooter.x - enemy.x, shooter.y - enemy.y));
}

Bullet& shoot(Unit& shooter, const Unit& enemy, const Point2& muzzle, const BulletFactory& makeShot) {
    // A height is drawn squashed, so this one shows the bullet right at the muzzle.
    const Point3 start(shooter.x + muzzle.x, shooter.y, muzzle.y / BattleField::CAMERA_ANGLE);
    const Placement placement{shooter.bulletId, shooter.battleField, shooter.card, shooter.side, start};
    Bullet& bullet = addBullet(makeShot(placement, {enemy.x, enemy.y, 0}));
    bullet.targetId = enemy.id;
    // Shots count on from `id * SHOT_IDS`, so that a bullet's id divided by SHOT_IDS gives its
    // shooter. If that were 100, unit 7 would fire 700, 701 and so on.
    shooter.bulletId = base::wrapAdd(shooter.bulletId, 1);
    return bullet;
}

} // namespace core
