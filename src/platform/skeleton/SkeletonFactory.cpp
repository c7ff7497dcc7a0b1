/*
 * Builds armatures from two JSON tables and one texture: the atlas gives named regions, the
 * skeleton file gives armature data whose slots name those regions. Everything is parsed in the
 * constructor, and building an armature afterwards only looks things up. The parsed data is shared
 * with the armatures built from it, which keeps it alive for them.
 */
#include "platform/skeleton/SkeletonFactory.h"

#include "platform/assets/AssetManager.h"
#include "platform/assets/MissingAssets.h"
#include "platform/skeleton/SkeletonData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// Throws for a box that is empty or not wholly inside the sheet and for a density that is not
// above 0; `readTable` catches this and reports the whole asset as malformed.
Texture readRegion(const Texture& sheet, const json& source) {
    const json& box = source.at("box");
    const Rect region{box.at(0), box.at(1), box.at(2), box.at(3)};
    const double density = source.value("density", 1.0);
    if (region.isEmpty() || !sheet.region().encloses(region) || !(density > 0))
        throw std::runtime_error("a region is empty or leaves the picture");
    return sheet.part(region, density);
}

/// Hands each entry of one table of a JSON asset to `read`; false if the asset is absent or malformed.
template <class Read>
bool readTable(const AssetManager& assets, const std::string& asset, const char* table, Read read) {
    const auto object = assets.getObject(asset);
    if (!object)
        return false;
    try {
        for (const auto& [name, entry] : object->at(table).items())
            read(name, entry);
        return true;
    } catch (const std::exception& error) {
        reportMissingAsset("file", fmt::format("{} (malformed: {})", asset, error.what()));
        return false;
    }
}

} // namespace

SkeletonFactory::SkeletonFactory(const AssetManager& assets, std::string_view name) {
    const std::string atlas = fmt::format("{}_tex", name);
    const Texture sheet = assets.getTexture(atlas);
    const auto addRegion = [&](const std::string& key, const json& entry) { regions_[key] = readRegion(sheet, entry); };
    const auto addArmature = [&](const std::string& key, const json& entry) {
        armatures_[key] = std::make_shared<ArmatureData>(ArmatureData::fromJson(entry));
    };
    // The sheet is tested first, since regions can only be cut from a loaded texture. A bad entry
    // ends the reading halfway, so the armatures read before it are dropped as well.
    if (!sheet || !readTable(assets, atlas, "regions", addRegion) ||
        !readTable(assets, fmt::format("{}_ske", name), "armatures", addArmature))
        armatures_.clear();
}

Ref<Armature> SkeletonFactory::buildArmatureDisplay(std::string_view name) const {
    const auto found = armatures_.find(name);
    if (found == armatures_.end())
        reportMissingAsset("armature", name);
    // Empty data has no slots, so the loop below adds no pictures and the caller still gets an
    // armature.
    const auto data = found == armatures_.end() ? std::make_shared<const ArmatureData>() : found->second;
    std::vector<Texture> pictures;
    // Pictures are matched to slots by position. A missing region therefore adds an empty texture
    // instead of being skipped, which would shift all the later pictures.
    for (const SlotData& slot : data->slots)
        pictures.push_back(getTexture(slot.display));
    return make<Armature>(data, pictures);
}

Texture SkeletonFactory::getTexture(std::string_view region) const {
    const auto found = regions_.find(region);
    if (found != regions_.end())
        return found->second;
    reportMissingAsset("texture", region);
    return {};
}

} // namespace platform
