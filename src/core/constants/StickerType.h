#pragma once

#include <vector>

/// What a player can say to the opponent during a battle.
namespace core::StickerType {

inline constexpr int S0_LUCKKY = 0;
inline constexpr int S1_THANKS = 1;
inline constexpr int S2_THREAT = 2;
inline constexpr int S3_WELL_PLAYED = 3;
inline constexpr int S6_HAHAHA = 6;
inline constexpr int S7_REVENGE = 7;
inline constexpr int S8_CURSED = 8;
inline constexpr int S10_DO_YOU_ANY = 10;
inline constexpr int S11_NOVICE = 11;
inline constexpr int S12_PRACTICE = 12;
inline constexpr int S14_PROFESSIONAL = 14;
inline constexpr int S15_DONT_FORCE = 15;
inline constexpr int S16_I_SEE_YOU_SMALL = 16;

/// The stickers on offer, in their order.
inline std::vector<int> getAll(int friendlyMode) {
    const int taunt = friendlyMode > 0 ? S7_REVENGE : S8_CURSED;
    return {S0_LUCKKY,      S1_THANKS,  S2_THREAT,    S3_WELL_PLAYED,   S6_HAHAHA,      taunt,
            S10_DO_YOU_ANY, S11_NOVICE, S12_PRACTICE, S14_PROFESSIONAL, S15_DONT_FORCE, S16_I_SEE_YOU_SMALL};
}

} // namespace core::StickerType
