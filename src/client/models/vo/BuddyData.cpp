/*
 * Maps a network buddy and its variables to a row of the friends page; "Occupied" counts only
 * while the buddy is online, and a name that is no number gives the id 0.
 */
#include "client/models/vo/BuddyData.h"

#include "base/Text.h"
#include "platform/net/Buddy.h"

namespace client {

BuddyData BuddyData::from(const platform::Buddy& buddy) {
    const platform::ServerObject& variables = buddy.variables;
    const State whileOnline = variables.getText("$__BV_STATE__") == "Occupied" ? State::Occupied : State::Available;
    return {.id = base::parseInt(buddy.name).value_or(0),
            .nickName = variables.getText("$__BV_NICKNAME__"),
            .point = variables.getInt("$point"),
            .state = buddy.isOnline ? whileOnline : State::Away,
            .isWatchable = variables.containsKey("br")};
}

} // namespace client
