/*
 * Parses the "packs" skeletons on the first call and shares that one factory until the next load,
 * so no reference may be kept beyond it.
 */
#include "client/models/BookFactory.h"

#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"

namespace client {
namespace {

ClassWide<std::optional<platform::SkeletonFactory>> factory{std::nullopt, Until::NextLoad};

} // namespace

const platform::SkeletonFactory& bookFactory() {
    if (!*factory)
        factory->emplace(*AppModel::instance().assets, "packs");
    return **factory;
}

} // namespace client
