#pragma once

#include "platform/display/TextureAtlas.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// What a file's ending says it holds. The format within a kind goes by the content.
enum class AssetKind { Image, Xml, Json, Sound, Bytes };
AssetKind assetKindOf(const std::filesystem::path& file);

/// The files that bear one name, such as an atlas's image and its description.
using AssetFiles = std::map<AssetKind, std::filesystem::path>;

/// What those files hold.
struct Asset {
    /// The frames of an atlas, or a lone image under the asset's own name.
    TextureAtlas::Textures textures;
    std::shared_ptr<const nlohmann::json> object;
    /// The content of each file that is no image.
    std::map<AssetKind, std::string> texts;
    /// Names the file that could not be read, and says why; the asset is then of no use.
    std::optional<std::string> error;
};

/// Reads and decodes the files. Never throws, and may run on any thread.
Asset readAsset(const std::string& name, const AssetFiles& files);

} // namespace platform
