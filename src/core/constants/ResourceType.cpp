/*
 * Turns a resource code into its analytics name; a code not listed keeps its number, so 7 gives
 * "TYPE_7".
 */
#include "core/constants/ResourceType.h"

namespace core::ResourceType {

std::string getName(int code) {
    switch (code) {
    case R1_XP: return "XP";
    case R2_POINT: return "Point";
    case R3_CURRENCY_SOFT: return "Coins";
    case R4_CURRENCY_HARD: return "Gems";
    case R5_CURRENCY_REAL: return "Real";
    case R6_TICKET: return "Ticket";
    case R17_STARS: return "Stars";
    default: return "TYPE_" + std::to_string(code);
    }
}

} // namespace core::ResourceType
