#pragma once

#include "core/battle/bullets/Bullet.h"
#include "core/battle/units/Unit.h"

#include <functional>
#include <span>

/// How a summon becomes a unit or a spell, and a shot a bullet. The views and the server both go through here and
/// differ only in the classes that they have made.
namespace core {

/// One unit or spell as the server announces it.
struct SummonRecord {
    int id = 0;
    int type = 0;
    int level = 1;
    int side = 0;
    double x = 0;
    double y = 0;
    /// Below 0 for the full health.
    double health = -1;
};

/// A unit without a picture, whose attacks make bullets without one.
class ArmedUnit : public Unit {
public:
    using Unit::Unit;
    void attack(Unit& enemy) override;
};

using UnitFactory = std::function<base::Ref<Unit>(Placement)>;
using BulletFactory = std::function<base::Ref<Bullet>(Placement, const Point3& target)>;

base::Ref<Unit> makeArmedUnit(Placement placement);
base::Ref<Bullet> makePlainBullet(Placement placement, const Point3& target);

struct SummonOptions {
    /// For units that are on the field already, as at the start of a battle: they act and can be hurt at once.
    bool noSummonTime = false;
    UnitFactory makeUnit = makeArmedUnit;
    BulletFactory makeSpell = makePlainBullet;
};

/// Whether a record from outside names a side and a card type, and a place that is not far off the field.
bool isSummonable(const SummonRecord& record);

/// Puts a record's unit or spell on the field. Its card is the one in the side's deck, else a new one of the
/// record's level. Throws `std::invalid_argument` unless `isSummonable`.
GameObject& summonUnit(BattleField& battleField, const SummonRecord& record, const SummonOptions& options = {});

/// Summons the records of one message and skips those that are not `isSummonable`. A negative `lag` says how many
/// milliseconds ago they were summoned: the field steps back by that much first, and forward again afterwards.
void summonUnits(BattleField& battleField, std::span<const SummonRecord> records, double lag,
                 const SummonOptions& options = {});

/// The muzzle offset of a shot. The direction is taken on the field, never mirrored, so that both sides agree.
Point3 muzzleTowards(const Unit& shooter, const Unit& enemy);

/// Puts the bullet of a shot on the field. Call it from an override of `Unit::attack`, after the base class's.
Bullet& shoot(Unit& shooter, const Unit& enemy, const Point2& muzzle, const BulletFactory& makeShot = makePlainBullet);

} // namespace core
