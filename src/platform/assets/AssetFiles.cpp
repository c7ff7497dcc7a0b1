/*
 * Sorts files by their ending and turns all files of one name into a single asset. They are
 * visited in the order of the kinds, and a decoded image waits until an XML file cuts it into
 * frames or the loop ends.
 */
#include "platform/assets/AssetFiles.h"

#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"

#include <nlohmann/json.hpp>

namespace platform {

AssetKind assetKindOf(const std::filesystem::path& file) {
    static const std::map<std::string, AssetKind> KINDS{{".atf", AssetKind::Image}, {".png", AssetKind::Image},
                                                        {".jpg", AssetKind::Image}, {".xml", AssetKind::Xml},
                                                        {".json", AssetKind::Json}, {".mp3", AssetKind::Sound}};
    // The ending has to match exactly, case included: "a.png" is an image, while "a.PNG" or a name
    // without an ending falls to `Bytes`.
    const auto found = KINDS.find(file.extension().string());
    return found == KINDS.end() ? AssetKind::Bytes : found->second;
}

Asset readAsset(const std::string& name, const AssetFiles& files) {
    Asset asset;
    std::optional<Bitmap> image;
    // The image comes first among the kinds, so an atlas's description finds it waiting.
    for (const auto& [kind, file] : files) {
        try {
            auto bytes = readFile(file);
            if (!bytes)
                throw std::runtime_error("cannot be read");
            if (kind == AssetKind::Image) {
                image = Bitmap::decode(*bytes);
                continue;
            }
            // Taking the image out here keeps the whole picture from being stored once more under
            // the asset's name after the loop.
            if (kind == AssetKind::Xml && image)
                asset.textures = TextureAtlas(*std::exchange(image, std::nullopt), *bytes).textures();
            else if (kind == AssetKind::Json)
                asset.object = std::make_shared<nlohmann::json>(nlohmann::json::parse(*bytes));
            asset.texts[kind] = std::move(*bytes);
        } catch (const std::exception& error) {
            // One failure gives up the whole asset, along with what was decoded before it.
            return {.error = file.string() + ": " + error.what()};
        }
    }
    if (image)
        asset.textures[name] = Texture(std::move(*image));
    return asset;
}

} // namespace platform
