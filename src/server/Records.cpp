#include "server/Records.h"

#include "core/utils/maps/IntIntMap.h"

namespace server {

ServerArray toArray(const core::IntIntMap& map) {
    ServerArray array;
    for (const auto& [key, value] : map)
        array.add(ServerObject{{"key", key}, {"value", value}});
    return array;
}

core::IntIntMap toMap(const ServerArray& array) {
    core::IntIntMap map;
    // The plain setter, so that points among a reward do not bring a record of points with them.
    for (const ServerObject& entry : array.objects())
        map.IntMap::set(entry.getInt("key"), entry.getInt("value"));
    return map;
}

} // namespace server
