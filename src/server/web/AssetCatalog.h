#pragma once

#include "server/Records.h"
#include "server/Settings.h"

#include <filesystem>
#include <map>

namespace server {

/// The files that clients download. They lie in the subfolders "initial" (needed at the login), "pre" (needed before
/// any battle) and "deck" (needed when a battle names them), and are known by their bare file names.
class AssetCatalog {
public:
    /// Reads every file once for its digest. Throws when the folder is missing.
    explicit AssetCatalog(const std::filesystem::path& folder);

    /// Only a listed name reaches a file, so no request can leave the folder.
    bool contains(std::string_view name) const { return entries_.contains(name); }
    /// Throws when the name is not listed or its file has gone.
    std::string read(std::string_view name) const;
    /// Where the file of a listed name lies; throws when the name is not listed.
    const std::filesystem::path& file(std::string_view name) const;
    /// The "assets" of the login reply.
    ServerObject manifest(const Settings& settings) const;

private:
    struct Entry {
        std::filesystem::path file;
        std::string md5;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace server
