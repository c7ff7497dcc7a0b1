/*
 * Unpacks a profile reply into plain values, so that lookups need no server object afterwards.
 * Name, clan name and emblem stay unset when the reply lacks them.
 */
#include "client/models/vo/ProfileData.h"

#include "platform/wire/ServerObject.h"

#include <algorithm>

namespace client {

ProfileData::ProfileData(const platform::ServerObject& reply)
    : tag(reply.getText("tag")), name(reply.getObject("pd").findText("name")), clanName(reply.findText("ln")) {
    if (reply.containsKey("lp"))
        clanEmblem = reply.getInt("lp");
    for (const auto& record : reply.getArray("resources").objects())
        resources.push_back({record.getInt("type"), record.getInt("count"), record.getInt("level")});
    for (const auto& record : reply.getArray("decks").objects())
        deck.push_back({record.getInt("type"), record.getInt("level")});
}

ProfileData::Resource ProfileData::resource(int type) const {
    // Compares by the type alone. The first match wins if a type occurs twice.
    const auto found = std::ranges::find(resources, type, &Resource::type);
    return found == resources.end() ? Resource{} : *found;
}

} // namespace client
