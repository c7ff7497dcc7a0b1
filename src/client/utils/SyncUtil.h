#pragma once

#include "base/EventDispatcher.h"
#include "client/Run.h"
#include "client/models/vo/AssetManifest.h"

namespace platform {
struct HttpResponse;
}

namespace client {

/// Brings some downloadable assets up to date in storage and loads them, then dispatches "complete". Its progress is
/// dispatched on the loading manager. Hold on to it until then: dropping it abandons the work.
///
/// A file that cannot be had in three attempts is reported as a lost connection, and "complete" never comes.
class SyncUtil final : public base::EventDispatcher {
public:
    /// Set by every synchronisation and cleared by every completion; one that is dropped or fails for good leaves it
    /// set until another completes.
    static inline ClassWide<bool> SYNCYING;

    /// Completes before it returns when all is in place already.
    void sync(AssetManifest assets);

private:
    /// One file's way from the server.
    struct FileLoader {
        AssetEntry& entry;
        int failures = 0;
    };

    void download(FileLoader loader);
    void save(FileLoader loader, const platform::HttpResponse& response);
    void retry(FileLoader loader, const std::string& reason);
    void place(AssetEntry& entry);
    void loadQueue();
    void complete();

    AssetManifest assets_;
    bool loadingQueue_ = false;
};

} // namespace client
