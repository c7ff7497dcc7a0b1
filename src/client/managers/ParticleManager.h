#pragma once

#include "platform/display/Texture.h"
#include "platform/particles/EmitterConfig.h"

#include <string>

namespace client {

/// The effects that ship with the client: "fire", "scrap", "explode" and "kira". Each is read on first use and kept
/// for the run. One that cannot be read is reported as missing and shows nothing.
class ParticleManager {
public:
    static const platform::EmitterConfig& getParticleData(const std::string& name);
    static const platform::Texture& getTextureByBitmap(const std::string& name);
};

} // namespace client
