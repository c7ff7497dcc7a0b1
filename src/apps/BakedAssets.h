#pragma once

#include <filesystem>

/// The folder that holds "app" and "served": share/qorin beside an installed program's bin, and build/assets for one
/// that lies in build/<preset>/bin.
inline std::filesystem::path bakedAssets() {
    std::error_code unknown;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().parent_path();
    const auto installed = prefix / "share/qorin";
    return std::filesystem::exists(installed, unknown) ? installed : prefix.parent_path() / "assets";
}
