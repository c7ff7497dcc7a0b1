/*
 * Lists a folder's digests as text, from the native extension on Android and from a shared digest
 * store elsewhere, and splits that text into a map. `prepare` fills the store in advance.
 */
#include "client/utils/MD5Check.h"

#include "base/Text.h"
#include "client/Run.h"
#include "client/extensions/NativeAbilities.h"
#include "client/models/AppModel.h"
#include "platform/device/FolderDigests.h"
#include "platform/runtime/Worker.h"

namespace client::MD5Check {
namespace {

ClassWide<platform::FolderDigests> digests;

} // namespace

void prepare(base::Object& owner, const std::filesystem::path& folder) {
    const auto digestFolder = [folder] {
        // The worker fills a store of its own, and the callback moves it into the shared one when
        // it is complete.
        platform::FolderDigests known;
        std::ignore = known.list(folder);
        return known;
    };
    services().worker->run(owner, digestFolder, [](platform::FolderDigests known) { *digests = std::move(known); });
}

std::map<std::string, std::string> getHashes(const std::filesystem::path& folder) {
    const std::string list = AppModel::instance().platform == AppModel::PLATFORM_ANDROID
                                 ? NativeAbilities::instance().getMD5(folder.string()).value_or("")
                                 : digests->list(folder);
    std::map<std::string, std::string> hashes;
    // "a.png:12ab,b.xml:34cd" gives two entries. A piece without a colon is skipped, so an empty
    // list gives an empty map.
    for (const std::string& pair : base::split(list, ","))
        if (const auto parts = base::split(pair, ":"); parts.size() > 1)
            hashes[parts[0]] = parts[1];
    return hashes;
}

} // namespace client::MD5Check
