#pragma once

#include <string>

/// The keys of a player's resources and of every bundle of requirements or outcomes.
namespace core::ResourceType {

inline constexpr int R1_XP = 1;
inline constexpr int R2_POINT = 2;
/// Coins, gems and real money.
inline constexpr int R3_CURRENCY_SOFT = 3;
inline constexpr int R4_CURRENCY_HARD = 4;
inline constexpr int R5_CURRENCY_REAL = 5;
inline constexpr int R6_TICKET = 6;
/// The highest `R2_POINT` ever reached.
inline constexpr int R7_MAX_POINT = 7;
inline constexpr int R11_OPERATIONS = 11;
inline constexpr int R12_BATTLES = 12;
inline constexpr int R13_BATTLES_WINS = 13;
inline constexpr int R15_BATTLES_FRIENDLY = 15;
inline constexpr int R16_WIN_RATE = 16;
inline constexpr int R17_STARS = 17;
inline constexpr int R21_BOOK_OPENED_BATTLE = 21;
inline constexpr int R22_BOOK_OPENED_FREE = 22;
/// The last claimed step of the trophy road.
inline constexpr int R25_REWARD_STEP = 25;
inline constexpr int R26_OFFER_STEP = 26;
/// The codes above count the battles entered in each mode; as rewards of the road they unlock challenges.
inline constexpr int R30_CHALLENGES = 30;
inline constexpr int R40_QUESTS = 40;

constexpr bool isEvent(int code) {
    return code >= 30 && code < 40;
}

constexpr bool isBook(int code) {
    return code >= 50 && code < 60;
}

constexpr bool isCard(int code) {
    return code >= 100;
}

/// The currency name for analytics.
std::string getName(int code);

} // namespace core::ResourceType
