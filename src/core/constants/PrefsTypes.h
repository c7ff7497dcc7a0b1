#pragma once

/// The keys of the player's preferences, and the steps of the tutorial.
namespace core::PrefsTypes {

inline constexpr int SETTINGS_1_MUSIC = 1;
inline constexpr int SETTINGS_2_SFX = 2;
inline constexpr int SETTINGS_3_NOTIFICATION = 3;
inline constexpr int SETTINGS_4_LOCALE = 4;
inline constexpr int SETTINGS_5_ADS = 5;
inline constexpr int CHALLENGE_INDEX = 6;
/// Each of these holds the number of wins above which its offer is shown.
inline constexpr int OFFER_30_RATING = 30;
inline constexpr int OFFER_31_TELEGRAM = 31;
inline constexpr int OFFER_32_INSTAGRAM = 32;
inline constexpr int OFFER_33_FRIENDSHIP = 33;

inline constexpr int AUTH_41_GOOGLE = 41;
inline constexpr int AUTH_42_GAMECENTER = 42;
inline constexpr int AUTH_43_TELEGRAM = 43;
inline constexpr int OFFER_51_START = 51;
inline constexpr int OFFER_52_START = 52;
inline constexpr int OTHERS_91_LOBBY = 91;

/// Holds one of the steps below and only ever grows.
inline constexpr int TUTOR = 101;

/// Steps 1 to 7 repeat in every tutorial battle, raised by 20 for each battle won.
inline constexpr int T_000_FIRST_RUN = 0;
inline constexpr int T_001_START = 1;
inline constexpr int T_002_FIRST_SUMMON = 2;
inline constexpr int T_003_FIRST_STAR = 3;
inline constexpr int T_004_SECOND_STAR = 4;
inline constexpr int T_007_WIN = 7;
inline constexpr int T_011_SLOT_FOCUS = 11;
inline constexpr int T_012_SLOT_OPENED = 12;
inline constexpr int T_013_BOOK_OPENED = 13;
inline constexpr int T_015_DECK_FOCUS = 15;
inline constexpr int T_016_DECK_SHOWN = 16;
inline constexpr int T_017_CARD_OPENED = 17;
inline constexpr int T_018_CARD_UPGRADED = 18;
inline constexpr int T_019_RETURN_TO_BATTLE = 19;
inline constexpr int T_71_SELECT_NAME_FOCUS = 71;
inline constexpr int T_72_NAME_SELECTED = 72;
inline constexpr int T_75_TROPHY_ROAD = 75;
inline constexpr int T_210_CHALLENGES_FOCUS = 210;
inline constexpr int T_211_CHALLENGES_SELECTED = 211;
inline constexpr int T_220_CHALLENGES_FOCUS = 220;
inline constexpr int T_221_CHALLENGES_SELECTED = 221;
inline constexpr int T_230_CHALLENGES_FOCUS = 230;
inline constexpr int T_231_CHALLENGES_SELECTED = 231;

constexpr bool isSettings(int key) {
    return key >= 0 && key < 10;
}

constexpr bool isOffer(int key) {
    return key >= 30 && key < 40;
}

} // namespace core::PrefsTypes
