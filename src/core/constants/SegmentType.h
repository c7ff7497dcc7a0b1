#pragma once

#include "core/utils/lists/IntList.h"

/// The ids of the dashboard's pages and of the social page's tabs.
namespace core::SegmentType {

inline constexpr int S0_SHOP = 0;
inline constexpr int S1_DECK = 1;
inline constexpr int S2_HOME = 2;
inline constexpr int S3_SOCIALS = 3;
inline constexpr int S4_INBOX = 4;
inline constexpr int S10_LOBBY_MAIN = 10;
inline constexpr int S11_LOBBY_SEARCH = 11;
inline constexpr int S12_LOBBY_CREATE = 12;
inline constexpr int S13_FRIENDS = 13;
inline constexpr int S14_LOBBY_PUBLIC = 14;

inline IntList getDashboardsSegments() {
    return {S0_SHOP, S1_DECK, S2_HOME, S3_SOCIALS, S4_INBOX};
}

/// `hasRoom`: whether the player is in a clan.
inline IntList getSocialSegments(bool hasRoom) {
    if (hasRoom)
        return {S10_LOBBY_MAIN, S11_LOBBY_SEARCH, S13_FRIENDS, S14_LOBBY_PUBLIC};
    return {S11_LOBBY_SEARCH, S12_LOBBY_CREATE, S13_FRIENDS, S14_LOBBY_PUBLIC};
}

} // namespace core::SegmentType
