#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ServerObject;
}

namespace client {

/// One downloadable file.
struct AssetEntry {
    /// The file's name under "assets/" in the storage folder.
    std::string name;
    std::string url;
    std::string md5;
    /// Synchronised at login.
    bool initial = false;
    /// Synchronised before every battle.
    bool pre = false;

    /// Set once a synchronisation has placed the file; later ones skip it.
    bool exists = false;
    /// The digest of the stored file when it was last compared; empty when there was none.
    std::string hash;
};

/// The downloadable files that a login reply lists, in its order, or some of them. Copies share the entries.
class AssetManifest {
public:
    AssetManifest() = default;
    /// Refuses the names that could lead out of the assets folder.
    explicit AssetManifest(const platform::ServerObject& assets);

    AssetManifest select(const std::function<bool(const AssetEntry&)>& wanted) const;
    const std::vector<std::shared_ptr<AssetEntry>>& entries() const { return entries_; }

private:
    std::vector<std::shared_ptr<AssetEntry>> entries_;
};

} // namespace client
