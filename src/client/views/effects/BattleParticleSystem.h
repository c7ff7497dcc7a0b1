#pragma once

#include "client/views/effects/MortalParticleSystem.h"

namespace client {

/// A unit's flame, smoke or particle bullet, by the names of its assets. It waits for `start`, and leaves its layer
/// without being disposed when it has burnt out, ready for the next shot.
class BattleParticleSystem : public MortalParticleSystem {
public:
    BattleParticleSystem(std::string_view configName, std::string_view textureName);
};

} // namespace client
