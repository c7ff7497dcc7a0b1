// The static half of `Exchanger`: what things are worth.

#include "base/Numbers.h"
#include "core/battle/units/Card.h"
#include "core/constants/ResourceType.h"
#include "core/exchanges/Exchanger.h"

namespace core {

using namespace ResourceType;
using base::wrapAdd;

namespace {

/// The coins of a bundle, with its cards counted at their price.
int coinsAndCards(const IntIntMap& map) {
    // Sums the bundle's own coins and the coin price of each card entry, where the key gives the
    // rarity and the value the count. Other keys add nothing here.
    int coins = map.get(R3_CURRENCY_SOFT);
    for (const auto& [key, count] : map)
        if (isCard(key))
            coins = wrapAdd(coins, Exchanger::cardToSoft(count, Card::rarityOf(key)));
    return coins;
}

int gemsAndMoney(const IntIntMap& map) {
    return wrapAdd(Exchanger::realToHard(map.get(R5_CURRENCY_REAL)), map.get(R4_CURRENCY_HARD));
}

} // namespace

int Exchanger::ticketToHard(int count) {
    return base::wrapMul(count, 2);
}

// The divisor is a double so that the fraction survives until the rounding: 3 gems make 1.5 and so
// 2 tickets, where an int division would give 1.
int Exchanger::hardToTicket(int count) {
    return base::ceilToInt(count / 2.0);
}

int Exchanger::realToTicket(int count) {
    return base::ceilToInt(count / 100.0);
}

int Exchanger::realToHard(int count) {
    return base::ceilToInt(count / 25.0);
}

int Exchanger::hardToReal(int count) {
    return base::wrapMul(count, 25);
}

int Exchanger::softToHard(int count) {
    return base::ceilToInt(count / 20.0);
}

int Exchanger::hardToSoft(int count) {
    return base::wrapMul(count, 20);
}

// A started ten minutes costs a whole gem: 600 seconds give 1, 601 give 2.
int Exchanger::timeToHard(int seconds) {
    return base::ceilToInt(seconds / 600.0);
}

int Exchanger::cardToSoft(int count, int rarity) {
    // A rarity outside the price table is charged at the price of entry 0 instead of reading past
    // the table.
    return base::wrapMul(count, Card::PRICE[rarity >= 0 && rarity < std::ssize(Card::PRICE) ? rarity : 0]);
}

int Exchanger::fixedRound(int count) {
    // The step grows with the amount: 10 below 1000, 100 below 10,000, then 1000. So 1234 becomes
    // 12.34 steps, is rounded to 12 and gives 1200.
    const int unit = count < 1000 ? 10 : count < 10'000 ? 100 : 1000;
    return base::wrapMul(unit, base::roundToInt(1.0 * count / unit));
}

int Exchanger::toHard(const IntIntMap& map) {
    int gems = wrapAdd(gemsAndMoney(map), ticketToHard(map.get(R6_TICKET)));
    // The value stored under a book key is the league, not a count, so each book key adds the
    // worth of one book. The recursion ends after one level, as an estimate holds only cards and
    // coins.
    for (const auto& [key, league] : map)
        if (isBook(key))
            gems = wrapAdd(gems, toHard(estimateBookOutcome(key, league, 1)));
    // Coins and cards are added up before they are converted, so the rounding up happens once: 10
    // coins and cards worth 10 coins make 1 gem, not 2.
    return wrapAdd(gems, softToHard(coinsAndCards(map)));
}

int Exchanger::toSoft(const IntIntMap& map) {
    return wrapAdd(hardToSoft(gemsAndMoney(map)), coinsAndCards(map));
}

int Exchanger::toReal(const IntIntMap& map) {
    return hardToReal(toHard(map));
}

IntIntMap Exchanger::estimateBookOutcome(int book, int league, double coef) {
    return {{CardTypes::C101, ExchangeType::getNumTotalCards(book, league, coef, 0)},
            {R3_CURRENCY_SOFT, ExchangeType::getNumSofts(book, league, coef)}};
}

} // namespace core
