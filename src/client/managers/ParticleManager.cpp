/*
 * Reads particle settings and textures from the application's particles folder on first request
 * and keeps them by name. For "fire" it tries fireConfig.xml, then fireConfig.json, and takes the
 * picture from fireParticle.png. The returned references stay good while others are added, since a
 * map does not move its entries.
 */
#include "client/managers/ParticleManager.h"

#include "client/Run.h"
#include "platform/assets/MissingAssets.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"

namespace client {
namespace {

using platform::EmitterConfig;
using platform::Texture;

ClassWide<std::map<std::string, EmitterConfig>> configs;
ClassWide<std::map<std::string, Texture>> textures;

std::optional<std::string> readShipped(const std::string& file) {
    return platform::readFile(services().folders.application / "particles" / file);
}

EmitterConfig readConfig(const std::string& asset) {
    auto text = readShipped(asset + ".xml");
    if (!text)
        text = readShipped(asset + ".json");
    return EmitterConfig::parse(text.value_or(""), asset);
}

Texture readTexture(const std::string& asset) {
    try {
        return Texture(platform::Bitmap::decode(readShipped(asset + ".png").value_or("")));
    } catch (const std::runtime_error&) {
        // The empty texture returned here is stored like a real one, so a broken picture is read
        // and reported once.
        platform::reportMissingAsset("texture", asset);
        return {};
    }
}

} // namespace

const EmitterConfig& ParticleManager::getParticleData(const std::string& name) {
    if (!configs->contains(name))
        configs->emplace(name, readConfig(name + "Config"));
    return configs->at(name);
}

const Texture& ParticleManager::getTextureByBitmap(const std::string& name) {
    if (!textures->contains(name))
        textures->emplace(name, readTexture(name + "Particle"));
    return textures->at(name);
}

} // namespace client
