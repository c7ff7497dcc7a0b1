#pragma once

#include "core/constants/CardTypes.h"
#include "core/utils/Point3.h"

namespace core {

struct GraphicMetrics {
    /// Where a spell's flight starts, seen from its target: behind the summoner, high above, or on the spot.
    static constexpr Point3 getSpellStartPoint(int cardType) {
        switch (cardType) {
        case CardTypes::C151: return {0, 0, -1000};
        case CardTypes::C152: return {0, 1000, 0};
        default: return {};
        }
    }
};

} // namespace core
