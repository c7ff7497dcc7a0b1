/*
 * Checks stored files against their digests, downloads what is absent or differs, and has the
 * results loaded. Each pending entry runs its own chain from `download` through `save` to `place`,
 * with `retry` leading back to `download`. The `place` call that finds nothing missing starts the
 * asset queue, whose callback completes the work. Loaders are passed by value and carry their
 * failure count along, while the entry they refer to is shared with the manifest.
 */
#include "client/utils/SyncUtil.h"

#include "base/Random.h"
#include "base/Trace.h"
#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/models/Shared.h"
#include "client/utils/AssetPaths.h"
#include "client/utils/MD5Check.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Files.h"
#include "platform/wire/Digest.h"

#include <utility>

namespace client {
namespace {

constexpr int MAX_ATTEMPTS = 3;

void reportProgress(double progress) {
    if (const auto& manager = appModel().loadingManager)
        manager->dispatch(LoadingEvent::PROGRESS, progress);
}

} // namespace

void SyncUtil::sync(AssetManifest assets) {
    *SYNCYING = true;
    assets_ = std::move(assets);
    const AssetManifest pending = assets_.select([](const AssetEntry& entry) { return !entry.exists; });
    // Another synchronisation may have placed the files and not yet loaded them.
    if (pending.entries().empty())
        return appModel().assets->isIdle() ? complete() : loadQueue();

    auto hashes = MD5Check::getHashes(AssetPaths::stored(""));
    for (const auto& entry : pending.entries()) {
        // A file without a stored copy gets an empty hash here.
        entry->hash = hashes[entry->name];
        // An empty hash is no match even if the expected digest is empty too. Placing waits for a
        // timer, so the loop ends before the first stored file is placed.
        if (!entry->hash.empty() && entry->hash == entry->md5)
            after(std::chrono::milliseconds(1), [this, entry] { place(*entry); });
        else
            download({*entry});
    }
}

void SyncUtil::download(FileLoader loader) {
    std::string url = loader.entry.url;
    // The first request passes by any cache on the way.
    if (loader.failures == 0)
        url += fmt::format("?r={}", base::Random::shared().real());
    services().http->fetch(*this, {.url = url},
                           [this, loader](const platform::HttpResponse& response) { save(loader, response); });
}

void SyncUtil::save(FileLoader loader, const platform::HttpResponse& response) {
    // The file may have been placed while this request was under way; the response is then
    // ignored.
    if (loader.entry.exists)
        return place(loader.entry);
    if (!response.ok())
        return retry(loader, response.failure());
    // Checked before writing, so a damaged body does not replace the stored file.
    if (platform::md5(response.body) != loader.entry.md5)
        return retry(loader, "the download does not match its digest");
    if (!platform::writeFile(AssetPaths::stored(loader.entry.name), response.body))
        return retry(loader, "the download cannot be written");
    place(loader.entry);
}

void SyncUtil::retry(FileLoader loader, const std::string& reason) {
    base::trace("Fetching {} failed: {}", loader.entry.name, reason);
    // Counted before the comparison: the first two failures download again, the third gives up.
    if (++loader.failures < MAX_ATTEMPTS)
        return download(loader);

    dispose();
    ServerEvent lost(ServerEvent::CONNECTION_LOST);
    lost.reason = "network ioError " + reason;
    connection().dispatchEvent(lost);
}

void SyncUtil::place(AssetEntry& entry) {
    // Another synchronisation may have been quicker.
    if (!std::exchange(entry.exists, true))
        appModel().assets->enqueue(AssetPaths::address(entry.name));

    const auto& entries = assets_.entries();
    // Progress follows the first gap in manifest order, not the number of placed files. With four
    // entries and the second missing, it is 0.5 + 0.5 * 2 / 4 = 0.75.
    const auto firstMissing = std::ranges::find(entries, false, &AssetEntry::exists);
    if (firstMissing != entries.end())
        return reportProgress(0.5 + 0.5 * double(firstMissing - entries.begin() + 1) / double(entries.size()));
    reportProgress(1);
    loadQueue();
}

void SyncUtil::loadQueue() {
    // The flag keeps a second call from starting the queue again before `complete` clears it.
    if (!std::exchange(loadingQueue_, true))
        appModel().assets->loadQueue(*this, [this](const auto&) { complete(); });
}

void SyncUtil::complete() {
    *SYNCYING = loadingQueue_ = false;
    dispatch(base::Event::COMPLETE);
}

} // namespace client
