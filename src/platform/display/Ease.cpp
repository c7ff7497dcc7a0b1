/*
 * Maps a share of time to a share of motion. The Out and InOut curves have no formulas of their
 * own, except the elastic one: they mirror or join the matching In curve by calling back into
 * `eased`.
 */
#include "platform/display/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// The curve turned half round: cubic In at 0.5 is 0.125, so Out gives 0.875.
double outOf(Ease in, double ratio) {
    return 1 - eased(in, 1 - ratio);
}

double inAndOutOf(Ease in, double ratio) {
    return ratio < 0.5 ? eased(in, ratio * 2) / 2 : 0.5 + outOf(in, ratio * 2 - 1) / 2;
}

} // namespace

double eased(Ease ease, double ratio) {
    // Pins both ends exactly; at 1 the elastic formula would give about 1.0005.
    if (ratio <= 0 || ratio >= 1)
        return ratio <= 0 ? 0 : 1;
    constexpr double overshoot = 1.70158;
    constexpr double period = 0.3;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return ratio * ratio * ratio;
    case Ease::Out: return outOf(Ease::In, ratio);
    case Ease::InOut: return inAndOutOf(Ease::In, ratio);
    case Ease::InBack: return ratio * ratio * ((overshoot + 1) * ratio - overshoot);
    case Ease::OutBack: return outOf(Ease::InBack, ratio);
    case Ease::InOutBack: return inAndOutOf(Ease::InBack, ratio);
    case Ease::OutElastic: return 1 - std::exp2(-10 * ratio) * std::cos(2 * std::numbers::pi * ratio / period);
    case Ease::InSine: return 1 - std::cos(ratio * std::numbers::pi / 2);
    case Ease::OutSine: return outOf(Ease::InSine, ratio);
    case Ease::InOutSine: return inAndOutOf(Ease::InSine, ratio);
    }
    return ratio;
}

} // namespace platform
