#pragma once

#include <string>

/// The codes of all that can be exchanged, in categories of ten, and the rules that need no player.
namespace core::ExchangeType {

inline constexpr int C0_HARD = 0;
inline constexpr int C1_HARD = 1;
inline constexpr int C2_HARD = 2;
inline constexpr int C3_HARD = 3;
inline constexpr int C4_HARD = 4;
inline constexpr int C5_HARD = 5;
inline constexpr int C6_HARD = 6;

inline constexpr int C10_SOFT = 10;
inline constexpr int C11_SOFT = 11;
inline constexpr int C12_SOFT = 12;
inline constexpr int C13_SOFT = 13;

inline constexpr int C20_SPECIALS = 20;
inline constexpr int C21_SPECIAL = 21;
inline constexpr int C22_SPECIAL = 22;
inline constexpr int C23_SPECIAL = 23;
inline constexpr int C29_DAILY_BATTLES = 29;

inline constexpr int C30_BUNDLES = 30;
inline constexpr int C31_BUNDLE = 31;
inline constexpr int C32_BUNDLE = 32;

inline constexpr int C40_OTHERS = 40;
inline constexpr int C41_KEYS = 41;
inline constexpr int C42_RENAME = 42;
inline constexpr int C43_ADS = 43;

inline constexpr int BOOKS_50 = 50;
inline constexpr int BOOK_51_METAL = 51;
inline constexpr int BOOK_52_KNIGHT = 52;
inline constexpr int BOOK_53_STARS = 53;
inline constexpr int BOOK_54_SEA = 54;
inline constexpr int BOOK_55_PIRATE = 55;
inline constexpr int BOOK_56_JUNGLE = 56;
inline constexpr int BOOK_57_TREASURE = 57;
inline constexpr int BOOK_58_AMBER = 58;
inline constexpr int BOOK_59_DRAGON = 59;

inline constexpr int C70_TICKETS = 70;
inline constexpr int C71_TICKET = 71;
inline constexpr int C72_TICKET = 72;
inline constexpr int C73_TICKET = 73;

inline constexpr int C80_EMOTES = 80;
inline constexpr int C81_EMOTE = 81;
inline constexpr int C82_EMOTE = 82;
inline constexpr int C83_EMOTE = 83;

inline constexpr int C100_FREES = 100;
inline constexpr int C101_FREE = 101;
inline constexpr int C102_FREE = 102;
inline constexpr int C103_FREE = 103;
inline constexpr int C104_STARS = 104;
inline constexpr int C107_FREE = 107;
inline constexpr int C108_FREE = 108;
inline constexpr int C109_FREE = 109;

inline constexpr int C110_BATTLES = 110;
inline constexpr int C111_BATTLE = 111;
inline constexpr int C112_BATTLE = 112;
inline constexpr int C113_BATTLE = 113;
inline constexpr int C114_BATTLE = 114;

inline constexpr int C120_MAGICS = 120;
inline constexpr int C121_MAGIC = 121;
inline constexpr int C122_MAGIC = 122;
inline constexpr int C123_MAGIC = 123;

int getCategory(int type);
/// In seconds: a book's opening time, or the wait between two free openings.
int getCooldown(int type);
/// The number of different rewards in a book.
int getNumSlots(int type);

constexpr bool isMagic(int type) {
    return type == BOOK_55_PIRATE || type == BOOK_56_JUNGLE || type == BOOK_58_AMBER;
}

/// How many cards of at least this rarity a book of league `arena` holds.
int getNumTotalCards(int type, int arena, double coef, int rarity);
int getNumSofts(int type, int arena, double coef);
/// The item id for analytics; empty for a code that has none.
std::string getName(int type);

} // namespace core::ExchangeType
