#pragma once

#include "core/socials/Challenge.h"
#include "core/utils/maps/IntMap.h"

namespace core {

/// The player's challenges by index.
class IntChallengeMap : public IntObjectMap<Challenge> {
public:
    /// The first key whose challenge is running at `now`, or -1.
    int getStartedChallenge(int now) const {
        for (const auto& [key, challenge] : entries_)
            if (challenge && challenge->getState(now) == Challenge::STATE_1_STARTED)
                return key;
        return -1;
    }
};

} // namespace core
