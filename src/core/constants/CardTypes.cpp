/*
 * Answers questions about a card from its code or rarity alone: which codes exist, their category,
 * and the colours, features, factors and names used to show them. The functions do not depend on
 * one another, and the only data kept between calls is a constant table of names. A value that a
 * switch or the table does not list gets a fallback instead of an error.
 */
#include "core/constants/CardTypes.h"

#include "base/Numbers.h"
#include "core/scripts/ScriptEngine.h"

#include <map>

namespace core::CardTypes {

std::vector<int> getAll() {
    constexpr int LAST_HERO = 229;
    std::vector<int> types;
    // Both ends of a range are included, so this gives 29 + 4 + 1 + 9 = 43 codes.
    for (const auto& [first, last] : {std::pair(C101, C129), {C151, C154}, {C201, C201}, {C221, LAST_HERO}})
        for (int type = first; type <= last; ++type)
            types.push_back(type);
    return types;
}

int get_category(int type) {
    // Rounds down to a multiple of 50: 129 / 50.0 is 2.58, which gives 100, and 221 gives 200.
    return base::wrapMul(base::floorToInt(type / 50.0), 50);
}

std::uint32_t getRarityColor(int rarity) {
    switch (rarity) {
    case 0: return 0xFFFFFF;
    case 1: return 0xFFCC00;
    case 2: return 0xAA00AA;
    default: return 0x000000;
    }
}

std::vector<int> getRelatedTo(int cardType) {
    if (isSpell(cardType))
        return {ScriptEngine::T22_BULLET_DAMAGE};
    return {ScriptEngine::T22_BULLET_DAMAGE,   ScriptEngine::T23_BULLET_SHOOT_GAP, ScriptEngine::T04_SUMMON_TIME,
            ScriptEngine::T11_SPEED,           ScriptEngine::T12_HEALTH,           ScriptEngine::T17_FOCUS_UNIT,
            ScriptEngine::T26_BULLET_RANGE_MAX};
}

double getUIFactor(int feature) {
    switch (feature) {
    // A summon time of 4000 is shown as 4.
    case ScriptEngine::T04_SUMMON_TIME: return 0.001;
    case ScriptEngine::T11_SPEED: return 1000;
    case ScriptEngine::T12_HEALTH: return 50;
    case ScriptEngine::T22_BULLET_DAMAGE: return 100;
    case ScriptEngine::T23_BULLET_SHOOT_GAP: return 0.01;
    case ScriptEngine::T26_BULLET_RANGE_MAX: return 0.5;
    default: return 1;
    }
}

std::string_view getName(int type) {
    // The views point at string literals, so a returned name stays valid for the whole run.
    static const std::map<int, std::string_view> names = {
        {C101, "Bad Stache"},   {C102, "Firooz"},       {C103, "Dwarves"}, {C104, "Khan"},
        {C105, "Firooz's Son"}, {C106, "The Grenader"}, {C107, "Tank"},    {C108, "X-bow Boy"},
        {C109, "Sinoha"},       {C110, "Dwarf"},        {C111, "Khans"},   {C112, "Iranian Soldier"},
        {C113, "Cyclist"},      {C114, "Karate"},       {C115, "Zombie"},  {C151, "Falling Bomb"},
        {C152, "Arrows"},       {C153, "Frost"},        {C154, "Moloter"}};
    const auto found = names.find(type);
    // A code without an entry, such as C116, is called "Card".
    return found == names.end() ? "Card" : found->second;
}

} // namespace core::CardTypes
