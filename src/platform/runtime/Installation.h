#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The two random secrets of an installation. Each is made on first use, in a file that only the user can read.
namespace platform {

/// Stands in for a device id. Where it cannot be stored, it is good for this run only.
std::string installationId(const std::filesystem::path& storage);

/// The secret of the protected stores; none when it cannot be stored.
std::optional<std::string> installationKey(const std::filesystem::path& storage);

} // namespace platform
