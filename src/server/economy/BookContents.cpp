#include "server/economy/BookContents.h"

#include "base/Numbers.h"

#include <algorithm>

namespace server {

using namespace core;

namespace {

constexpr int EPIC = 2;

/// Up to a tenth more or less, but never nothing.
int drawAround(int mean) {
    return base::Random::shared().between(std::max(1, base::toInt(0.9 * mean)), base::toInt(1.1 * mean + 1));
}

/// The player's card types of one rarity, in a random order.
std::vector<int> shuffledTypes(const Player& player, int rarity) {
    IntIntMap types;
    for (const auto& [type, card] : player.cards)
        if (card->rarity == rarity)
            types.set(type, type);
    return types.toArray(true);
}

/// The deck tutorial cannot go on until the player can upgrade its card.
bool needsTutorialCard(const Player& player) {
    const auto card = player.cards.get(CardTypes::INITIAL);
    return card && card->level == 1 && card->count() < Card::get_upgradeCards(card->level, card->rarity);
}

/// Shares the cards among the first `piles` types, at least one to each.
void deal(IntIntMap& contents, int cards, const std::vector<int>& types, int piles) {
    piles = std::min({piles, cards, static_cast<int>(types.size())});
    for (int card = 0; piles > 0 && card < cards; ++card)
        contents.increase(types[card < piles ? card : base::Random::shared().below(piles)], 1);
}

} // namespace

IntIntMap drawBookContents(const Player& player, int book, int league) {
    const auto cardsFrom = [&](int rarity) {
        return ExchangeType::getNumTotalCards(book, league, player.splitTestCoef, rarity);
    };
    IntIntMap contents{
        {ResourceType::R3_CURRENCY_SOFT, drawAround(ExchangeType::getNumSofts(book, league, player.splitTestCoef))}};
    const auto freeSlots = [&] { return ExchangeType::getNumSlots(book) - contents.size(); };

    // One pile for each higher rarity, as long as a slot is left for the commons. The share of a rarity that the
    // player lacks goes to the next lower one.
    int dealt = 0;
    for (int rarity = EPIC; rarity > 0 && freeSlots() > 1; --rarity) {
        if (const std::vector<int> types = shuffledTypes(player, rarity); !types.empty()) {
            deal(contents, cardsFrom(rarity) - dealt, types, 1);
            dealt = cardsFrom(rarity);
        }
    }

    std::vector<int> commons = shuffledTypes(player, 0);
    if (needsTutorialCard(player))
        std::ranges::partition(commons, [](int type) { return type == CardTypes::INITIAL; });
    deal(contents, drawAround(cardsFrom(0)) - dealt, commons, freeSlots());
    return contents;
}

} // namespace server
