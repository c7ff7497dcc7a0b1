/*
 * Derives the fixed facts of an exchange from its code: category, waiting time, contents of a book
 * and analytics name. The facts of the books sit in one table, which the other functions read
 * through `bookOf`. A code that is no book gets a zeroed row there, so its slots, cards and coins
 * come out as 0 without a check in each function.
 */
#include "core/constants/ExchangeType.h"

#include "base/Numbers.h"

#include <array>
#include <map>

namespace core::ExchangeType {

namespace {

constexpr int HOUR = 3600;

struct Book {
    std::string_view name;
    int cooldown = 0;
    int slots = 0;
    int cards = 0;
    int cardsPerLeague = 0;
    /// The rare cards that the better kinds hold on top of their share.
    double extraRares = 0;
};

/// A book of nothing for a code that is no book kind.
Book bookOf(int type) {
    // The row is found by subtracting the first book code, so the rows must stay in the order of
    // the codes, without gaps.
    static constexpr std::array<Book, 9> BOOKS = {{
        {"BookMetal", 5, 2, 3, 1},
        {"BookKnight", 3 * HOUR, 3, 4, 1},
        {"BookStars", 8 * HOUR, 4, 10, 3},
        {"BookSea", 12 * HOUR, 5, 20, 6},
        {"BookPirate", 0, 5, 35, 12, 2.5},
        {"BookJungle", 0, 6, 70, 24, 3},
        {"BookTreasure", 24 * HOUR, 6, 80, 28, 3.2},
        {"BookAmber", 0, 7, 120, 36, 3.4},
        {"BookDragon", 24 * HOUR, 7, 150, 40, 3.6},
    }};
    return type >= BOOK_51_METAL && type <= BOOK_59_DRAGON ? BOOKS[type - BOOK_51_METAL] : Book{};
}

/// The first `numbered` members of a category are named after it: "GemsI", "GemsII".
struct Category {
    std::string_view name;
    // With 0, only the category's own code takes its name.
    int numbered = 0;
};

} // namespace

int getCategory(int type) {
    return base::wrapMul(base::floorToInt(type / 10.0), 10);
}

int getCooldown(int type) {
    switch (type) {
    case C41_KEYS: return 24 * HOUR;
    case C43_ADS: return 2 * HOUR;
    case C101_FREE: return 3 * HOUR;
    case C104_STARS: return 24 * HOUR;
    default: return bookOf(type).cooldown;
    }
}

int getNumSlots(int type) {
    return bookOf(type).slots;
}

int getNumTotalCards(int type, int arena, double coef, int rarity) {
    const Book book = bookOf(type);
    // For BOOK_54_SEA in league 5 with a `coef` of 1, this is 20 + 6 * 5 = 50 cards, and `all`
    // becomes 40.
    const int cards = base::wrapAdd(book.cards, base::wrapMul(book.cardsPerLeague, arena));
    const int all = base::ceilToInt(cards * coef * 0.8);
    if (rarity < 1)
        return all;
    // With 40 cards in all, 2.6 to the power of 1.4 is about 3.8, so 4 are rare.
    const int rare = base::roundToInt(book.extraRares + std::pow(all * 0.065, book.extraRares > 0 ? 1.35 : 1.4));
    if (rarity < 2)
        return rare;
    // Kinds below BOOK_56_JUNGLE hold none of rarity 2 or more. From there on, 25 rare cards give
    // 2.
    return type < BOOK_56_JUNGLE ? 0 : base::roundToInt(rare * 0.08);
}

int getNumSofts(int type, int arena, double coef) {
    // 40 cards give 40 to the power of 1.5, about 253, times 0.6: 152 coins.
    return base::roundToInt(std::pow(getNumTotalCards(type, arena, coef, 0), 1.5) * 0.6);
}

std::string getName(int type) {
    static const std::map<int, Category> categories = {
        {C0_HARD, {"Gems", 6}},        {C10_SOFT, {"Coins", 3}},   {C20_SPECIALS, {"Special", 3}},
        {C30_BUNDLES, {"Bundle", 2}},  {C40_OTHERS, {"Others"}},   {BOOKS_50, {"Books"}},
        {C70_TICKETS, {"Ticket", 3}},  {C80_EMOTES, {"Emote", 3}}, {C100_FREES, {"Frees", 3}},
        {C110_BATTLES, {"Battle", 4}}, {C120_MAGICS, {"Magic", 3}}};
    // The index is the distance from the category's code, so a category can number at most six
    // members unless this list grows.
    static constexpr std::array NUMERALS = {"", "I", "II", "III", "IV", "V", "VI"};

    // 31 is member 1 of 30 and becomes "BundleI". 51 is also a member 1, but its category numbers
    // none, so it falls through to the book's own name; 29 falls through too and ends up empty.
    if (const auto found = categories.find(getCategory(type)); found != categories.end())
        if (const int number = type - found->first; number <= found->second.numbered)
            return std::string(found->second.name) + NUMERALS[number];
    switch (type) {
    case C41_KEYS: return "Keys";
    case C42_RENAME: return "Rename";
    case C43_ADS: return "AD";
    default: return std::string(bookOf(type).name);
    }
}

} // namespace core::ExchangeType
