/*
 * Lists the baked files by bare name and describes them to clients. The constructor walks the
 * folder once and fills entries_, which no method changes afterwards; file looks names up there,
 * and manifest turns the list into URLs and digests. A digest is that of the file at construction,
 * while read loads what lies there now.
 */
#include "server/web/AssetCatalog.h"

#include "base/Text.h"
#include "platform/wire/Digest.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace server {
namespace {

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace

AssetCatalog::AssetCatalog(const std::filesystem::path& folder) {
    if (!is_directory(folder))
        throw std::runtime_error("There are no baked assets in " + folder.string());
    // Of two files with one name in different subfolders, the one visited last replaces the other.
    for (const auto& found : std::filesystem::recursive_directory_iterator(folder))
        if (found.is_regular_file())
            entries_[found.path().filename().string()] = {found.path(), platform::md5(readFile(found.path()))};
}

std::string AssetCatalog::read(std::string_view name) const {
    return readFile(file(name));
}

const std::filesystem::path& AssetCatalog::file(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end())
        throw std::runtime_error(fmt::format("The baked assets lack \"{}\"", name));
    return found->second.file;
}

ServerObject AssetCatalog::manifest(const Settings& settings) const {
    // ::1 becomes [::1], so that its colons are not taken for the one before the port.
    const bool isIPv6 = settings.publicHost.find(':') != std::string::npos;
    const std::string host = isIPv6 ? "[" + settings.publicHost + "]" : settings.publicHost;

    ServerObject manifest;
    for (const auto& [name, entry] : entries_) {
        // Only the folder directly above the file counts; a file in "deck" gets false for both
        // flags.
        const std::filesystem::path shelf = entry.file.parent_path().filename();
        manifest.put(name, ServerObject{{"url", fmt::format("http://{}:{}/assets/{}", host, settings.httpPort,
                                                            base::percentEncode(name))},
                                        {"md5", entry.md5},
                                        {"initial", shelf == "initial"},
                                        {"pre", shelf == "pre"}});
    }
    return manifest;
}

} // namespace server
