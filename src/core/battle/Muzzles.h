#pragma once

#include "core/utils/Point3.h"

namespace core {

/// Where a card's weapon ends in its picture, seen from the unit's feet, for a direction in which 0 is up the screen
/// and a positive angle turns left. Shots start there, so this is part of the simulation as much as of the art.
Point3 getFlamePosition(int cardType, double rad);

} // namespace core
