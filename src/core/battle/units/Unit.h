#pragma once

#include "tessels/Tessel.h"

#include <limits>

namespace core {

/// A troop, building or hero. It times its shots but makes no bullets: an override of `attack` does, with `shoot`.
class Unit : public tessels::Tessel {
public:
    /// A unit's shots are numbered from its id times this.
    static constexpr int SHOT_IDS = 10000;
    static constexpr int NO_ENEMY = -1;
    /// Values of `targetIndex`.
    static constexpr int NO_TARGET = -1;
    static constexpr int ENEMY_TARGET = 100;
    /// A unit without an enemy looks for one only on every so many steps.
    static constexpr int SCAN_INTERVAL = 10;

    /// The placement needs a field and a card.
    explicit Unit(Placement placement) : Tessel(std::move(placement)) {}

    void update() override;
    /// Answers the health lost: negative for a healing, not-a-number on the first call. Disposes the unit at 0.
    virtual double setHealth(double value);
    /// A negative damage heals. Until it is deployed, only an explosive unit can be hit.
    void hit(double damage);
    /// Aims the walk at a point; answers the angle, or -1 when the unit stands on the point.
    virtual double estimateAngle(double toX, double toY);
    /// An explosive unit also attacks itself as it dies.
    virtual void attack(Unit& enemy);

    double health = std::numeric_limits<double>::quiet_NaN();
    /// The full health.
    double cardHealth = 0;
    /// The field time at which the unit becomes mortal; 0 once it has.
    double immortalTime = 0;
    /// The next shot comes after this field time.
    double attackTime = 0;
    int cachedEnemy = NO_ENEMY;
    /// Counts towards the next scan for an enemy.
    int maxDistanseSkip = SCAN_INTERVAL;
    /// One more than the number of the map target that the scan chose, or `defaultTargetIndex`.
    int targetIndex = ENEMY_TARGET;
    /// Where the unit walks to.
    double cachedTargetX = 0;
    double cachedTargetY = 0;
    /// The map target that is left when no other lies ahead.
    int defaultTargetIndex = 0;
    /// The id of the next shot.
    int bulletId = 0;

protected:
    /// Throws `std::out_of_range` for a walking hero whose target the map lacks.
    void setUp() override;
    void onDispose() override;

private:
    double startingHealth() const;
    void finalizeDeployment();
    void finalizeImmortal();
    void decide();
    void engage(Unit& enemy);
    int getNearestEnemy();
    bool mayTarget(const Unit& other) const;
    void findTarget();
    void move();
    bool hasArrived() const;
    double distanceTo(const Unit& other) const;
};

} // namespace core
