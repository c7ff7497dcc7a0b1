/*
 * Checks the stored index against the player's present challenges, so a stale preference falls
 * back to 0.
 */
#include "client/models/ChosenChallenge.h"

#include "client/models/Shared.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"

namespace client {

int chosenChallenge() {
    const int index = player().prefs.getAsInt(core::PrefsTypes::CHALLENGE_INDEX);
    return player().challenges.exists(index) ? index : 0;
}

} // namespace client
