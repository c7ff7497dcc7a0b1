/*
 * Keeps the position and state of whatever stands on the field. Moves and disposal both go through
 * `setState`, so a change of state is announced once, while a forced placement leaves the state
 * alone.
 */
#include "core/battle/GameObject.h"

#include "core/battle/BattleField.h"
#include "core/events/BattleEvent.h"

namespace core {
namespace {

bool isGiven(double coordinate) {
    // The marker itself and anything below it mean that no coordinate was given.
    return coordinate > GameObject::NaN;
}

bool changes(double from, double to) {
    return isGiven(to) && to != from;
}

bool isMirrored(const BattleField* battleField) {
    return battleField && battleField->side != 0;
}

} // namespace

GameObject::GameObject(Placement placement)
    : id(placement.id), battleField(placement.battleField), card(std::move(placement.card)), side(placement.side),
      x(placement.position.x), y(placement.position.y), z(placement.position.z) {}

void GameObject::setUp() {
    setPosition(x, y, z, true);
}

bool GameObject::setState(int newState) {
    if (state == newState)
        return false;
    // Stored before the event, so a handler already reads the new state.
    state = newState;
    fireEvent(id, BattleEvent::STATE_CHANGE, newState);
    return true;
}

bool GameObject::setPosition(double toX, double toY, double toZ, bool forced) {
    // A corpse stays in its collision world for one more step, and a push must not set it moving again.
    if (disposed() || !(forced || changes(x, toX) || changes(y, toY) || changes(z, toZ)))
        return false;
    if (isGiven(toX))
        x = toX;
    if (isGiven(toY))
        y = toY;
    if (isGiven(toZ))
        z = toZ;
    if (!forced)
        setState(STATE_4_MOVING);
    return true;
}

double GameObject::getSide_X(double fieldX) const {
    // Side 1 sees the field turned round: an x of 200 becomes 700. Without a field nothing is
    // mirrored.
    return isMirrored(battleField) ? BattleField::WIDTH - fieldX : fieldX;
}

double GameObject::getSide_Y(double fieldY) const {
    return isMirrored(battleField) ? BattleField::HEIGHT - fieldY : fieldY;
}

void GameObject::onDispose() {
    setState(STATE_8_DIPOSED);
}

} // namespace core
