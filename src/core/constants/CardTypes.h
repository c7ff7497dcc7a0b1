#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The codes of the cards, and what follows from a code alone.
namespace core::CardTypes {

/// Owned, or no card at all.
inline constexpr int AVAILABLITY_EXISTS = 0;
/// Passed on the trophy road, but not owned.
inline constexpr int AVAILABLITY_WAIT = -1;
inline constexpr int AVAILABLITY_NOT = -2;

/// The card that the deck tutorial upgrades.
inline constexpr int INITIAL = 102;
inline constexpr int NONE = -1;
inline constexpr int IMPROVE = -2;

inline constexpr int C101 = 101;
inline constexpr int C102 = 102;
inline constexpr int C103 = 103;
inline constexpr int C104 = 104;
inline constexpr int C105 = 105;
inline constexpr int C106 = 106;
inline constexpr int C107 = 107;
inline constexpr int C108 = 108;
inline constexpr int C109 = 109;
inline constexpr int C110 = 110;
inline constexpr int C111 = 111;
inline constexpr int C112 = 112;
inline constexpr int C113 = 113;
inline constexpr int C114 = 114;
inline constexpr int C115 = 115;
inline constexpr int C116 = 116;
inline constexpr int C117 = 117;
inline constexpr int C118 = 118;
inline constexpr int C119 = 119;
inline constexpr int C120 = 120;
inline constexpr int C121 = 121;
inline constexpr int C122 = 122;
inline constexpr int C123 = 123;
inline constexpr int C124 = 124;
inline constexpr int C125 = 125;
inline constexpr int C126 = 126;
inline constexpr int C127 = 127;
inline constexpr int C128 = 128;
inline constexpr int C129 = 129;
inline constexpr int C151 = 151;
inline constexpr int C152 = 152;
inline constexpr int C153 = 153;
inline constexpr int C154 = 154;
inline constexpr int C201 = 201;
inline constexpr int C221 = 221;

/// Includes the flyers and the two buildings that a player can summon.
constexpr bool isTroop(int type) {
    return type < 150;
}

constexpr bool isSpell(int type) {
    return type > 150 && type < 200;
}

constexpr bool isBuilding(int type) {
    return type == C116 || type == C119 || (type > 200 && type < 220);
}

constexpr bool isFlying(int type) {
    return type == C117 || type == C118;
}

constexpr bool isHero(int type) {
    return type > 220;
}

/// Every code that a rule script may give a card.
std::vector<int> getAll();
/// 100 for troops, 150 for spells, 200 for the others.
int get_category(int type);
std::uint32_t getRarityColor(int rarity);
/// The script features that a card's details list, in their order.
std::vector<int> getRelatedTo(int cardType);
/// What a feature's value is multiplied by before it is shown.
double getUIFactor(int feature);
/// An internal name; the names that players see are in the locale files.
std::string_view getName(int type);

} // namespace core::CardTypes
