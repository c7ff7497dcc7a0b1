#pragma once

#include "client/models/Shared.h"
#include "core/battle/units/Unit.h"
#include "core/utils/CoreUtils.h"

namespace client {

class BattleFieldView;

/// A unit of a field that is drawn, which knows where it appears there.
class BaseUnit : public core::Unit {
public:
    BaseUnit(BattleFieldView& view, core::Placement placement) : Unit(std::move(placement)), fieldView(view) {}

    Point groundPoint() const { return {getSideX(), getSideY()}; }
    Point bodyPoint() const { return {getSideX(), getSideY() + z * core::CoreUtils::CAMERA_ANGLE}; }
    /// The angle on the screen towards a point of the field: 0 is up, and it grows to the left.
    double screenAngleTo(double fieldX, double fieldY) const {
        return std::atan2(getSideX() - getSide_X(fieldX), getSideY() - getSide_Y(fieldY));
    }

protected:
    BattleFieldView& fieldView;
};

} // namespace client
