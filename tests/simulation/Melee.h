#pragma once

#include "base/Random.h"
#include "simulation/TestBattle.h"

namespace tests {

/// Two mixed armies that meet among the obstacles of the lanes map and are too tough to die soon.
class Melee : public TestBattle {
public:
    explicit Melee(int unitCount) : TestBattle({.map = "lanes.json"}) {
        constexpr std::array ARMY{GUNNER, TANK, SCOUT, BRAWLER, BRAWLER, HEALER, SCOUT, FLYER};
        base::Random random(1);
        for (int i = 0; i < unitCount; ++i) {
            const int ofSide = i % 2;
            const double x = random.real(40, WIDTH - 40);
            const double y = HEIGHT / 2 + random.real(60, 300) * (ofSide == 0 ? 1 : -1);
            core::Unit& unit = place(10 + i, ARMY[i / 2 % ARMY.size()], ofSide, x, y);
            unit.health = unit.cardHealth = 1e6;
        }
        update(5000);
    }
};

} // namespace tests
