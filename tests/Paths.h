#pragma once

#include <filesystem>

namespace tests {

/// The root of the checkout.
std::filesystem::path sourceDir();

/// Where the build leaves the baked content: "app" is shipped with the game, "served" is downloaded.
std::filesystem::path assetsDir();

} // namespace tests
