/*
 * Saves the names of a login's images and XML files, one per line, and at the next start queues
 * them for loading by their storage addresses. It then has the asset folder digested ahead of the
 * check.
 */
#include "client/utils/Preloader.h"

#include "base/Text.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/utils/AssetPaths.h"
#include "client/utils/MD5Check.h"
#include "platform/runtime/Files.h"

namespace client::Preloader {
namespace {

std::filesystem::path listFile() {
    return services().folders.storage / "preload.txt";
}

} // namespace

void remember(const AssetManifest& initialAssets) {
    std::string names;
    for (const auto& entry : initialAssets.entries())
        if (const auto kind = platform::assetKindOf(entry->name);
            kind == platform::AssetKind::Image || kind == platform::AssetKind::Xml)
            names += entry->name + '\n';
    // Without the list the next start is only slower.
    std::ignore = platform::writeFile(listFile(), names);
}

void start(base::Object& owner) {
    AssetsManager& assets = *AppModel::instance().assets;
    // On a first start there is no list, so the text is empty and nothing is queued. The last
    // newline may leave an empty name, which is skipped.
    for (const std::string& name : base::split(platform::readFile(listFile()).value_or(""), "\n"))
        if (!name.empty())
            assets.enqueue(AssetPaths::address(name));
    assets.loadQueue(owner, [](const auto&) {});
    // An empty name stands for the asset folder itself.
    MD5Check::prepare(owner, AssetPaths::stored(""));
}

} // namespace client::Preloader
