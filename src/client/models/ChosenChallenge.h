#pragma once

namespace client {

/// The index of the challenge that the battle button starts: the player's choice, or 0 where there is none or it names
/// a challenge that is not there.
int chosenChallenge();

} // namespace client
