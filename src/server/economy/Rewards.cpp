/*
 * Opens the books among the outcomes, merges their contents with the plain amounts, adds the sum
 * to the player and lists it for the client.
 */
#include "server/economy/Rewards.h"

#include "server/economy/BookContents.h"

namespace server {

ServerArray grantRewards(core::Player& player, const core::IntIntMap& outcomes) {
    core::IntIntMap rewards;
    for (const auto& [key, amount] : outcomes) {
        if (core::ResourceType::isBook(key))
            rewards.increaseMap(drawBookContents(player, key, amount));
        else if (!core::ResourceType::isEvent(key))
            rewards.increase(key, amount);
    }
    // Added after the loop, so a book is drawn against the cards owned before this grant.
    player.addResources(rewards);

    ServerArray records;
    for (const auto& [type, count] : rewards)
        records.add(ServerObject{{"t", type}, {"c", count}});
    return records;
}

} // namespace server
