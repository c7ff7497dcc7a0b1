#pragma once

#include "base/Object.h"
#include "core/utils/Point3.h"

#include <string_view>

namespace core {

class BattleField;
class Card;

/// What an object is and where it enters the field. Obstacles have no field and no card.
struct Placement {
    int id = -1;
    /// Must outlive every use of the object.
    BattleField* battleField = nullptr;
    base::Ref<Card> card;
    int side = 0;
    Point3 position;
};

/// Anything on the battle field. Make one with `base::make`: its set-up calls the overridable operations, so an
/// override of `setUp` calls the base class's first, and other overrides must cope with being called from there.
class GameObject : public base::Object {
public:
    /// As a coordinate for `setPosition`: keep the present one.
    static constexpr int NaN = -1000000;

    static constexpr int STATE_0_INITIALIZED = 0;
    static constexpr int STATE_1_DIPLOYED = 1;
    static constexpr int STATE_2_MORTAL = 2;
    static constexpr int STATE_3_WAITING = 3;
    static constexpr int STATE_4_MOVING = 4;
    static constexpr int STATE_5_SHOOTING = 5;
    static constexpr int STATE_8_DIPOSED = 8;

    explicit GameObject(Placement placement);

    /// One step of the object.
    virtual void update() {}
    /// Answers whether the state changed; a change is announced through `fireEvent`.
    virtual bool setState(int newState);
    /// Answers whether something was stored. An unforced move marks the object as moving; a disposed one stays put.
    virtual bool setPosition(double toX, double toY, double toZ, bool forced = false);
    /// The object's own notification hook, with `BattleEvent::STATE_CHANGE` and the new state.
    virtual void fireEvent(int /*dispatcherId*/, std::string_view /*type*/, int /*data*/) {}

    bool disposed() const { return state == STATE_8_DIPOSED; }

    /// Coordinates as the local player sees them, who always plays from the bottom.
    double getSide_X(double fieldX) const;
    double getSide_Y(double fieldY) const;
    double getSideX() const { return getSide_X(x); }
    double getSideY() const { return getSide_Y(y); }

    int id;
    BattleField* battleField;
    base::Ref<Card> card;
    int side;
    double x;
    double y;
    double z;
    int state = STATE_0_INITIALIZED;
    /// The field time at which the object starts to act; 0 once it has.
    double summonTime = 0;
    /// The movement: per millisecond for a unit, per step for a bullet.
    double deltaX = 0;
    double deltaY = 0;
    /// A dump unit does not act and fires no death shot.
    bool isDump = false;

protected:
    void setUp() override;
    /// Enters the disposed state. What the simulation's overrides do comes first: a view calls them before its own.
    void onDispose() override;
};

} // namespace core
