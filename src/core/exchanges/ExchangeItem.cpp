/*
 * Builds an exchange item from its code and two texts, and works out its state and kind on demand
 * from the fields. Requirements and outcomes exist both as maps and as strings, and `setBook`
 * changes only the map, so `createMapsStr` must run afterwards before the strings are read.
 */
#include "core/exchanges/ExchangeItem.h"

#include "core/constants/ResourceType.h"
#include "core/utils/TextForm.h"

#include <fmt/format.h>

namespace core {

using namespace ExchangeType;

// Members are initialized in the order of their declaration, so both texts are parsed before they
// are moved into the string members, which must stay declared last of these.
ExchangeItem::ExchangeItem(int type, int numExchanges, int expiredAt, std::string reqsStr, std::string outsStr)
    : type(type), category(getCategory(type)), numExchanges(numExchanges), expiredAt(expiredAt), requirements(reqsStr),
      outcomes(outsStr), outcome(TextForm::readInt(outsStr)), requirementsStr(std::move(reqsStr)),
      outcomesStr(std::move(outsStr)) {}

int ExchangeItem::getState(int now) const {
    if (type == C104_STARS) {
        // The wait comes first: even a chest with ten stars stays busy until `expiredAt` is
        // reached.
        if (expiredAt > now)
            return CHEST_STATE_BUSY;
        return numExchanges >= FULL_STARS ? CHEST_STATE_READY : CHEST_STATE_WAIT;
    }
    if (category == C110_BATTLES && outcome == 0)
        return CHEST_STATE_EMPTY;
    // Without this test, an item that has not started would pass for ready, since 0 is never later
    // than the present.
    if (expiredAt == 0)
        return CHEST_STATE_WAIT;
    return expiredAt > now ? CHEST_STATE_BUSY : CHEST_STATE_READY;
}

bool ExchangeItem::isBook() const {
    return category == C100_FREES || category == C110_BATTLES || category == C120_MAGICS;
}

bool ExchangeItem::countsExchanges() const {
    // An emote is counted too: nothing else would tell that the player has it until the next login, and the shop would
    // sell it again.
    return category == C20_SPECIALS || category == C30_BUNDLES || isEmote() || isIncreamental();
}

int ExchangeItem::containBook() const {
    int book = -1;
    for (const auto& entry : outcomes)
        if (ResourceType::isBook(entry.first))
            book = entry.first;
    return book;
}

void ExchangeItem::setBook(int book, int league) {
    // Both are set because `getState` looks at `outcome` and `containBook` at the map.
    outcome = book;
    outcomes = {{book, league}};
}

void ExchangeItem::createMapsStr() {
    outcomesStr = outcomes.toString();
    requirementsStr = requirements.toString();
}

std::string ExchangeItem::toString() const {
    return fmt::format("type:{}, numExchanges:{}, expiredAt:{}, requirements:[{}], outcomes:[{}]", type, numExchanges,
                       expiredAt, requirements.toString(), outcomes.toString());
}

} // namespace core
