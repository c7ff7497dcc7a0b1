/*
 * Builds an emitter from one effect name, under which `ParticleManager` is asked for both settings
 * and texture.
 */
#pragma once

#include "client/managers/ParticleManager.h"
#include "client/views/effects/MortalParticleSystem.h"

namespace client {

/// One of the effects of `ParticleManager`:
///
///     add<UIParticleSystem>("scrap", 5)->config.startSize *= 4;
class UIParticleSystem : public MortalParticleSystem {
public:
    // The other options keep their defaults: it starts by itself and is disposed when it has burnt
    // out.
    explicit UIParticleSystem(const std::string& effect, double duration = 0.1)
        : UIParticleSystem(effect, Options{.duration = duration}) {}
    UIParticleSystem(const std::string& effect, Options options)
        : MortalParticleSystem(ParticleManager::getParticleData(effect), ParticleManager::getTextureByBitmap(effect),
                               options) {}
};

} // namespace client
