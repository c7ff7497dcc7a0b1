#pragma once

#include <filesystem>
#include <string>

/// Where assets lie: the client reads them from storage, and some of them are shipped as well.
namespace client::AssetPaths {

/// Whether a name that comes from outside is safe to pass to the functions below.
bool staysInFolder(std::string_view name);

/// The address of a stored asset, for the asset manager.
std::string address(std::string_view name);
std::filesystem::path stored(std::string_view name);
std::filesystem::path shipped(std::string_view name);

/// Copies the shipped file into storage unless one is there; tells whether one is there now.
bool ensureStored(std::string_view name);

} // namespace client::AssetPaths
