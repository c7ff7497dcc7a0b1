/*
 * Builds a new account's record from the template: each card among the resources starts at level
 * 1, and the deck fills deck 0 from slot 0 on.
 */
#include "core/LoginData.h"

#include "core/constants/ResourceType.h"

namespace core {

InitData LoginData::newAccount(int id) const {
    InitData data{.id = id, .nickName = std::string(GUEST_NAME), .resources = resources};
    for (const int key : resources.keys())
        if (ResourceType::isCard(key))
            data.cardsLevel.set(key, 1);
    IntIntMap& slots = data.decks.obtain(0);
    for (const int type : deck)
        slots.set(slots.size(), type);
    return data;
}

} // namespace core
