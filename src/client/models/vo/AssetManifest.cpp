/*
 * Builds the list of assets from the server's records, keyed by name, and cuts selections out of
 * it. The entries are held by shared pointers, so a selection refers to the same entries as the
 * manifest it came from.
 */
#include "client/models/vo/AssetManifest.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "client/utils/AssetPaths.h"
#include "platform/wire/ServerObject.h"

namespace client {

AssetManifest::AssetManifest(const platform::ServerObject& assets) {
    for (const auto& [name, value] : assets) {
        // A name that would lead out of the asset folder is traced and skipped; the remaining
        // assets are still taken.
        if (!AssetPaths::staysInFolder(name)) {
            base::trace("Refused the asset name \"{}\"", name);
            continue;
        }
        const platform::ServerObject& record = value.asObject();
        entries_.push_back(std::make_shared<AssetEntry>(AssetEntry{.name = name,
                                                                   .url = record.getText("url"),
                                                                   .md5 = base::toLower(record.getText("md5")),
                                                                   .initial = record.getBool("initial"),
                                                                   .pre = record.getBool("pre")}));
    }
}

AssetManifest AssetManifest::select(const std::function<bool(const AssetEntry&)>& wanted) const {
    AssetManifest selection = *this;
    // Erasing drops pointers from the copy alone, so this manifest keeps its full list.
    std::erase_if(selection.entries_, [&](const auto& entry) { return !wanted(*entry); });
    return selection;
}

} // namespace client
