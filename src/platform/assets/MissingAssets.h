#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// `kind` is a word such as "texture", "sound" or "locale key".
using MissingAssetHandler = std::function<void(std::string_view kind, std::string_view name)>;

/// Sets who else, besides the trace, hears of missing assets, and returns the previous one. Tests fail on them.
MissingAssetHandler setMissingAssetHandler(MissingAssetHandler handler);

/// Says that something was needed and the content lacks it. The caller goes on without it.
void reportMissingAsset(std::string_view kind, std::string_view name);

} // namespace platform
