#pragma once

#include "platform/assets/AssetManager.h"

namespace client {

/// The run's assets, with grey copies of textures on demand.
class AssetsManager final : public platform::AssetManager {
public:
    using AssetManager::AssetManager;

    /// None when the texture is missing. The copy shares the texture's pixels, so it follows a texture that is
    /// loaded anew and costs no memory.
    platform::Texture getGrayTexture(std::string_view name) const {
        const platform::Texture texture = getTexture(name);
        return texture ? texture.grey() : texture;
    }
};

} // namespace client
