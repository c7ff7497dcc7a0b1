/*
 * Traces each missing asset, then tells the one handler shared by the whole process, if it is set;
 * whoever replaces it gets the old one back to restore later.
 */
#include "platform/assets/MissingAssets.h"

#include "base/Trace.h"

#include <utility>

namespace platform {
namespace {

MissingAssetHandler currentHandler;

} // namespace

MissingAssetHandler setMissingAssetHandler(MissingAssetHandler handler) {
    return std::exchange(currentHandler, std::move(handler));
}

void reportMissingAsset(std::string_view kind, std::string_view name) {
    base::trace("Missing {} \"{}\"", kind, name);
    if (currentHandler)
        currentHandler(kind, name);
}

} // namespace platform
