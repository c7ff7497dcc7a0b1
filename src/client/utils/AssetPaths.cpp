/*
 * Turns an asset's name into its storage address, its stored path or its shipped path, and fills
 * storage from the shipped copy on demand.
 */
#include "client/utils/AssetPaths.h"

#include "client/Run.h"
#include "platform/runtime/Files.h"

namespace client::AssetPaths {

bool staysInFolder(std::string_view name) {
    // A leading slash would make `shipped` drop its folder, since joining an absolute path
    // replaces what precedes it. Two dots are refused anywhere, even in "a..b.png".
    return !name.empty() && !name.starts_with('/') && name.find("..") == name.npos && name.find('\0') == name.npos;
}

std::string address(std::string_view name) {
    return "app-storage:/assets/" + std::string(name);
}

std::filesystem::path stored(std::string_view name) {
    return services().folders.resolve(address(name));
}

std::filesystem::path shipped(std::string_view name) {
    return services().folders.application / "assets" / name;
}

bool ensureStored(std::string_view name) {
    // A stored file wins, even if it differs from the shipped one.
    return platform::fileExists(stored(name)) || platform::copyFile(shipped(name), stored(name));
}

} // namespace client::AssetPaths
