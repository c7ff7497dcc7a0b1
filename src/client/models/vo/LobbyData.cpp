/*
 * Decodes clans and their members from server arrays. `listOf` starts each clan with default
 * values and passes it to `read`, which can also be called again on a clan to add its details.
 */
#include "client/models/vo/LobbyData.h"

#include "platform/wire/ServerObject.h"

namespace client {

std::vector<LobbyMember> LobbyMember::listOf(const platform::ServerArray& records) {
    std::vector<LobbyMember> members;
    for (const platform::ServerObject& record : records.objects())
        members.push_back({.id = record.getInt("id"),
                           .name = record.getText("name"),
                           .point = record.getInt("point"),
                           .activity = record.getInt("activity"),
                           .permission = record.getInt("permission")});
    return members;
}

std::vector<LobbyData> LobbyData::listOf(const platform::ServerArray& records) {
    std::vector<LobbyData> clans;
    for (const platform::ServerObject& record : records.objects())
        clans.emplace_back().read(record);
    return clans;
}

void LobbyData::read(const platform::ServerObject& record) {
    // The pairs hold references, so the loop below writes straight into the fields. A key that the
    // record lacks leaves its field as it was.
    const std::pair<std::string_view, int&> numbers[]{{"id", id},          {"pic", emblem}, {"num", numMembers},
                                                      {"max", maxMembers}, {"sum", point},  {"act", activity}};
    for (const auto& [key, field] : numbers)
        if (record.containsKey(key))
            field = record.getInt(key);
    name = record.findText("name").value_or(name);
    // These are not guarded by a key check, unlike the numbers above.
    minPoint = record.getInt("min");
    privacy = record.getInt("pri");
    bio = record.findText("bio").value_or("");
    // A record without "all" keeps the members read earlier; one with it replaces the whole list.
    if (record.containsKey("all"))
        members = LobbyMember::listOf(record.getArray("all"));
}

} // namespace client
