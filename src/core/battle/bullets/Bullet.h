#pragma once

#include "core/battle/GameObject.h"

namespace core {

/// A shot or a spell: it waits, flies straight to its target point, waits again and explodes. It collides with nothing.
class Bullet : public GameObject {
public:
    /// The placement needs a field and a card; its position is the start of the flight.
    Bullet(Placement placement, const Point3& target);

    void update() override;
    /// Works out the movement from the start point to the present target point.
    void createPath();

    /// The start.
    double sx;
    double sy;
    double sz;
    /// The target.
    double fx;
    double fy;
    double fz;
    /// From the start to the target.
    double dx = 0;
    double dy = 0;
    double dz = 0;
    double deltaZ = 0;
    /// The explosion comes after this field time; -1 until the bullet has arrived.
    double explodeTime = -1;
    /// The unit on which a homing bullet keeps its aim; -1 for none.
    int targetId = -1;

protected:
    void setUp() override;

private:
    void finalizeDeployment();
    void move();
    void hit();
    void explode();
};

} // namespace core
