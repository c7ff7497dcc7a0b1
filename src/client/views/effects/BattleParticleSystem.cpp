/*
 * Looks up an emitter's settings and texture by name and turns automatic start and disposal off,
 * so that its owner can fire it repeatedly.
 */
#include "client/views/effects/BattleParticleSystem.h"

#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/models/Shared.h"

namespace client {
namespace {

EmitterConfig loadConfig(std::string_view name) {
    // Settings that are not found give a default configuration instead of an error.
    const auto settings = appModel().assets->getObject(name);
    return settings ? EmitterConfig::fromJson(*settings, name) : EmitterConfig();
}

} // namespace

BattleParticleSystem::BattleParticleSystem(std::string_view configName, std::string_view textureName)
    : MortalParticleSystem(loadConfig(configName), getTexture(textureName),
                           {.autoStart = false, .autoDispose = false}) {}

} // namespace client
