/*
 * Drives a unit through a battle: it waits out its summon time, becomes mortal, then fights the
 * nearest enemy or walks from one map target to the next. Each update applies the health drain,
 * the two state changes and then decide, which engages an enemy or else calls findTarget and move.
 * These share `targetIndex`, the cached target point and the step in deltaX and deltaY, which
 * estimateAngle sets.
 */
#include "core/battle/units/Unit.h"

#include "base/Numbers.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/battle/BattleField.h"
#include "core/battle/units/Card.h"
#include "core/constants/CardTypes.h"
#include "core/utils/CoreUtils.h"

#include <fmt/core.h>

namespace core {
namespace {

constexpr double STATIONARY_MASS_FACTOR = 100;
/// A computer opponent's units are weakened until its opponent has won this often.
constexpr int BEGINNER_WINS = 7;
/// Further than any target of a map.
constexpr double FAR = 2000;

/// Five decimals hide the last digits of the sine and cosine, on which machines disagree.
double roundSpeed(double speed) {
    // For example, 0.123456789 becomes 12346 / 100000 = 0.12346.
    return std::floor(speed * 100000 + 0.5) / 100000;
}

} // namespace

void Unit::setUp() {
    defaultTargetIndex = CardTypes::isHero(card->type) ? id : 1 - side;
    // findTarget falls back on this pair, so a map without it is refused now and not in
    // mid-battle. A unit that does not move needs no target.
    if (card->speed > 0 && defaultTargetIndex >= battleField->field->targetCount())
        throw std::out_of_range(fmt::format("The map has no target for hero {}", id));

    Tessel::setUp();
    setShape(tessels::Shape::create_circle(card->sizeH));
    // Until finalizeImmortal makes it static, a stationary unit is an ordinary body; the extra
    // mass makes it harder to push away.
    if (card->speed <= 0)
        setMass(mass * STATIONARY_MASS_FACTOR);
    immortalTime = summonTime = battleField->now + card->summonTime;
    // Must be set before setHealth, which caps at it.
    cardHealth = startingHealth();
    setHealth(cardHealth);
    bulletId = base::wrapMul(id, SHOT_IDS);
}

double Unit::startingHealth() const {
    const int wins = battleField->games[0]->player->get_battleswins();
    // Of a card's 1000 health, a bot's unit starts with 300 at 0 wins and 900 at 6; from 7 wins on
    // it has all of it.
    if (card->game->player->isBot() && wins < BEGINNER_WINS)
        return (0.2 + std::min(0.8, (wins + 1) / 10.0)) * card->health;
    return card->health;
}

void Unit::update() {
    if (isDump || disposed() || summonTime > battleField->now)
        return;
    if (card->selfDammage != 0) {
        // Goes through setHealth and not hit, so the drain also works while the unit is immortal.
        setHealth(health - card->selfDammage * battleField->deltaTime);
        if (disposed())
            return;
    }
    finalizeDeployment();
    finalizeImmortal();
    decide();
}

void Unit::finalizeDeployment() {
    if (summonTime == 0)
        return;
    // The 0 also tells other units, in mayTarget, that this one is on the field and may be picked.
    summonTime = 0;
    setState(STATE_1_DIPLOYED);
}

void Unit::finalizeImmortal() {
    // Strict, unlike the check of the summon time: a unit due at 1000 deploys in an update at 1000
    // but turns mortal, and starts to act, in a later one.
    if (immortalTime == 0 || immortalTime >= battleField->now)
        return;
    setState(STATE_2_MORTAL);
    immortalTime = 0;
    if (card->speed <= 0)
        setStatic();
}

void Unit::decide() {
    if (state < STATE_2_MORTAL)
        return;
    if (const int enemy = getNearestEnemy(); enemy != NO_ENEMY)
        return engage(*battleField->units.get(enemy));
    if (card->speed <= 0)
        return;
    // The fight is over, so findTarget must choose a map point again from where the unit now
    // stands.
    if (targetIndex == ENEMY_TARGET)
        targetIndex = NO_TARGET;
    findTarget();
    move();
}

void Unit::engage(Unit& enemy) {
    const bool isNew = enemy.id != cachedEnemy;
    cachedEnemy = enemy.id;
    targetIndex = ENEMY_TARGET;
    // During the gap between shots the unit stands still, even if the enemy has moved out of
    // range.
    if (attackTime >= battleField->now) {
        setState(STATE_3_WAITING);
        return;
    }
    // The range counts from edge to edge: with a range of 100 and sizes of 20 and 30, the centres
    // may be 150 apart.
    if (distanceTo(enemy) <= card->bulletRangeMax + enemy.card->sizeH + card->sizeH)
        return attack(enemy);
    if (card->speed <= 0)
        return;
    // An enemy is aimed at only once; the unit does not follow its later moves.
    if (isNew) {
        cachedTargetX = enemy.x;
        cachedTargetY = enemy.y;
        estimateAngle(cachedTargetX, cachedTargetY);
    }
    move();
}

int Unit::getNearestEnemy() {
    const Unit* cached = battleField->units.get(cachedEnemy);
    // An enemy once chosen is kept while it lives and stays in focus, even if another comes
    // closer.
    if (cached && !cached->disposed() && distanceTo(*cached) <= card->focusRange)
        return cachedEnemy;
    // Without such an enemy, the search runs on every SCAN_INTERVAL-th call; in between the unit
    // acts as if nobody were near.
    if (++maxDistanseSkip < SCAN_INTERVAL)
        return NO_ENEMY;
    maxDistanseSkip = 0;

    int nearest = NO_ENEMY;
    double best = card->focusRange;
    for (const Unit& other : battleField->units.values()) {
        if (!mayTarget(other))
            continue;
        // Ties go to the later unit, which is the one with the higher id because the walk ascends.
        // All participants thus pick the same enemy.
        if (const double distance = distanceTo(other); distance <= best) {
            best = distance;
            nearest = other.id;
        }
    }
    return nearest;
}

bool Unit::mayTarget(const Unit& other) const {
    // Flyers have a negative z, so a focus height of 0 rules out a unit at -150, while one of -200
    // allows it.
    if (other.disposed() || other.summonTime != 0 || card->focusHeight > other.z)
        return false;
    const bool walks = other.card->speed > 0;
    if (!card->focusUnit && walks && CardTypes::isTroop(other.card->type))
        return false;
    // Negative damage heals, so a healer looks for wounded walkers of its own side other than
    // itself.
    if (card->bulletDamage < 0)
        return other.side == side && walks && &other != this && other.health < other.cardHealth;
    return other.side != side;
}

void Unit::findTarget() {
    if (targetIndex > NO_TARGET)
        return;
    const FieldData& map = *battleField->field;
    const double margin = card->sizeH + Card::radiusMax + 1;
    double best = FAR;
    Point2 chosen;
    for (int pair = side == 0 ? 1 : 0; pair < map.targetCount(); ++pair) {
        const Point2 target = map.target(pair);
        // Only points ahead count: side 0 walks towards smaller y, side 1 towards larger. The
        // margin is 1 more than the allowance in hasArrived, so a point just reached is not chosen
        // again.
        if (side == 0 ? y < target.y + margin : y > target.y - margin)
            continue;
        if (const double distance = CoreUtils::getDistance(target.x, target.y, x, y); distance < best) {
            best = distance;
            targetIndex = pair + 1;
            chosen = target;
        }
    }
    if (best == FAR) {
        targetIndex = defaultTargetIndex;
        chosen = map.target(defaultTargetIndex);
    }
    cachedTargetX = chosen.x;
    cachedTargetY = chosen.y;
    estimateAngle(cachedTargetX, cachedTargetY);
}

void Unit::move() {
    if (deltaX == 0 && deltaY == 0) {
        setState(STATE_3_WAITING);
        return;
    }
    if (targetIndex > NO_TARGET && hasArrived()) {
        if (targetIndex == defaultTargetIndex) {
            // With a step of 0, later calls end at the first check and the unit stays waiting.
            deltaX = deltaY = 0;
            return;
        }
        targetIndex = NO_TARGET;
        findTarget();
    }
    setPosition(x + deltaX * battleField->deltaTime, y + deltaY * battleField->deltaTime, NaN);
}

bool Unit::hasArrived() const {
    // Tests each axis in the direction of travel, so overshooting also counts. With a size of 30
    // and a radiusMax of 50, a unit moving right to x 500 has arrived from 420 on.
    const auto reached = [this](double delta, double position, double target) {
        return delta >= 0 ? position >= target - card->sizeH - Card::radiusMax
                          : position <= target + card->sizeH + Card::radiusMax;
    };
    return reached(deltaX, x, cachedTargetX) && reached(deltaY, y, cachedTargetY);
}

double Unit::estimateAngle(double toX, double toY) {
    if (toX == x && toY == y) {
        deltaX = deltaY = 0;
        return -1;
    }
    const double angle = std::atan2(toY - y, toX - x);
    deltaX = roundSpeed(card->speed * std::cos(angle));
    deltaY = roundSpeed(card->speed * std::sin(angle));
    return angle;
}

void Unit::attack(Unit& /*enemy*/) {
    // This starts the gap before the next shot; the bullet comes from an override such as
    // ArmedUnit::attack.
    setState(STATE_5_SHOOTING);
    attackTime = battleField->now + card->bulletShootGap;
}

void Unit::hit(double damage) {
    if (!disposed() && (battleField->now >= immortalTime || card->explosive))
        setHealth(health - damage);
}

double Unit::setHealth(double value) {
    // Healing stops at the full health: at 950 of 1000, a value of 1030 becomes 1000 and the
    // result is -50.
    value = std::min(value, cardHealth);
    const double loss = health - value;
    if (loss == 0)
        return 0;
    health = value;
    if (health <= 0)
        dispose();
    return loss;
}

void Unit::onDispose() {
    // An explosive unit does its damage by dying: it attacks itself, so the shot lands where it
    // stood.
    if (card->explosive && !isDump)
        attack(*this);
    Tessel::onDispose();
}

double Unit::distanceTo(const Unit& other) const {
    return CoreUtils::getDistance(x, y, other.x, other.y);
}

} // namespace core
