/*
 * Founds a clan by a single exchange of gems for experience: `create` asks `creatable` first, and
 * only when the player has the gems does it pass the price and the outcome to the game's
 * exchanger.
 */
#include "core/socials/Lobby.h"

#include "core/Game.h"
#include "core/utils/Diagnostics.h"

namespace core {

IntIntMap Lobby::get_createRequirements() const {
    return {{ResourceType::R4_CURRENCY_HARD, requiredGems}};
}

IntIntMap Lobby::get_createOutcome() const {
    return {{ResourceType::R1_XP, xpReward}};
}

bool Lobby::creatable() const {
    return game->player->has(get_createRequirements());
}

bool Lobby::create() {
    if (!creatable()) {
        trace("Lobby is not creatable!");
        return false;
    }
    ExchangeItem item(0);
    item.requirements = get_createRequirements();
    item.outcomes = get_createOutcome();
    game->exchanger->exchange(item, 0);
    return true;
}

} // namespace core
