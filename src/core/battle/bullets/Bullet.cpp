/*
 * Carries a shot or spell from its start to its target and sets off the explosion there. Setting
 * up fixes the launch time and the step; each update then ends the wait, moves and checks the
 * explosion time, in that order. `summonTime` drops to 0 at launch and `explodeTime` leaves -1 on
 * arrival, which also stops the movement.
 */
#include "core/battle/bullets/Bullet.h"

#include "core/battle/BattleField.h"
#include "core/battle/units/Card.h"
#include "core/battle/units/Unit.h"
#include "core/constants/CardTypes.h"

namespace core {
namespace {

bool reached(double delta, double position, double target) {
    return delta >= 0 ? position >= target : position <= target;
}

} // namespace

Bullet::Bullet(Placement placement, const Point3& target)
    : GameObject(std::move(placement)), sx(x), sy(y), sz(z), fx(target.x), fy(target.y), fz(target.z) {}

void Bullet::setUp() {
    GameObject::setUp();
    summonTime = battleField->now + card->bulletShootDelay;
    createPath();
}

void Bullet::createPath() {
    dx = fx - sx;
    dy = fy - sy;
    dz = fz - sz;
    const double angle = std::atan2(dy, dx);
    deltaX = card->bulletSpeed * std::cos(angle);
    deltaY = card->bulletSpeed * std::sin(angle);
    // The height changes in proportion to the way on the ground. For a path of 30, 40 and -100 at
    // speed 5, the steps are 3, 4 and -10, so all three end after 10 steps.
    if (dy != 0)
        deltaZ = deltaY / dy * dz;
    else if (dx != 0)
        deltaZ = deltaX / dx * dz;
    else
        deltaZ = card->bulletSpeed;
}

void Bullet::update() {
    if (disposed() || summonTime > battleField->now)
        return;
    finalizeDeployment();
    if (disposed())
        return;
    move();
    // The comparison is strict, so even with a delay of 0 the explosion waits for an update later
    // than the arrival.
    if (explodeTime > -1 && explodeTime < battleField->now)
        explode();
}

void Bullet::finalizeDeployment() {
    if (summonTime == 0)
        return;
    summonTime = 0;
    // A shot is dropped if its shooter left the field during the delay. Spells have no shooter,
    // and an explosive unit's bullet outlives it.
    const bool needsShooter = !CardTypes::isSpell(card->type) && !card->explosive;
    if (needsShooter && !battleField->units.exists(id / Unit::SHOT_IDS))
        dispose();
    else
        setState(STATE_1_DIPLOYED);
}

void Bullet::move() {
    if (explodeTime > -1)
        return;
    if (const Unit* target = card->bulletForceKill ? battleField->units.get(targetId) : nullptr) {
        fx = target->x;
        fy = target->y;
        fz = target->z;
        createPath();
    }
    setPosition(dx != 0 ? x + deltaX : NaN, dy != 0 ? y + deltaY : NaN, dz != 0 ? z + deltaZ : NaN);
    if (reached(deltaX, x, fx) && reached(deltaY, y, fy) && reached(deltaZ, z, fz))
        hit();
}

void Bullet::hit() {
    // The last step may overshoot, so the bullet is put back on the exact target before it
    // explodes.
    x = fx;
    y = fy;
    z = fz;
    explodeTime = battleField->now + card->bulletExplodeDelay;
}

void Bullet::explode() {
    setState(STATE_5_SHOOTING);
    battleField->explodeBullet(*this);
    dispose();
}

} // namespace core
