/*
 * Fills a card with the values of the rule script and works out what its upgrades cost and yield.
 * The script answers by type and for some features by level, so setFeatures runs at construction
 * and again after a paid upgrade. An upgrade asks upgradable first and then pays through the
 * game's exchanger. The static functions need no card; beyond their tables the prices go on by
 * formula.
 */
#include "core/battle/units/Card.h"

#include "base/Numbers.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"
#include "core/scripts/ScriptEngine.h"
#include "core/utils/CoreUtils.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

namespace core {

using namespace ResourceType;
using Script = ScriptEngine;

namespace {

// The length of PRICE stands for the number of rarities, so the result can index the other tables
// by rarity too. Both -1 and 4 become 0.
int validRarity(int rarity) {
    return rarity >= 0 && rarity < std::ssize(Card::PRICE) ? rarity : 0;
}

/// The price of a level beyond the tables, which doubles with every level: the largest int once it no longer fits
/// one, so that it never wraps into a gift.
int doublingPrice(double value) {
    return value < std::numeric_limits<int>::max() ? base::floorToInt(value) : std::numeric_limits<int>::max();
}

double number(int feature, int type, const ScriptValue& second = {}) {
    return Script::get(feature, type, second).toNumber();
}

} // namespace

Card::Card(Game& game, int type, int level) : game(&game), type(type), level(level) {
    setFeatures();
}

// The order matters: an argument that a query leaves out keeps the value of the query before.
void Card::setFeatures() {
    rarity = rarityOf(type);
    availableAt = get_unlockat(*game, type);
    elixirSize = Script::getInt(Script::T02_ELIXIR_SIZE, type);
    quantity = Script::getInt(Script::T03_QUANTITY, type);
    summonTime = Script::getInt(Script::T04_SUMMON_TIME, type);

    z = base::toInt(number(Script::T10_Z, type));
    speed = number(Script::T11_SPEED, type);
    health = number(Script::T12_HEALTH, type, level);
    sizeV = number(Script::T14_SIZE_V, type);
    sizeH = number(Script::T13_SIZE_H, type);
    // This can raise the shared maximum but not lower it; measureRadiusMax sets it afresh.
    radiusMax = std::max(radiusMax, sizeH);
    focusRange = number(Script::T15_FOCUS_RANGE, type);
    explosive = Script::getBool(Script::T16_EXPLOSIVE, type);
    focusUnit = Script::getBool(Script::T17_FOCUS_UNIT, type);
    focusHeight = Script::getInt(Script::T18_FOCUS_HEIGHT, type);
    // Takes the health as its argument, so it has to follow the health query above.
    selfDammage = number(Script::T19_SELF_DAMMAGE, type, health);

    // The query before left the health as the second argument, so the level has to be named again.
    bulletSpeed = number(Script::T21_BULLET_SPEED, type, level);
    bulletDamage = number(Script::T22_BULLET_DAMAGE, type, level);
    bulletShootGap = Script::getInt(Script::T23_BULLET_SHOOT_GAP, type, level);
    bulletShootDelay = Script::getInt(Script::T24_BULLET_SHOOT_DELAY, type, level);
    bulletRangeMax = number(Script::T26_BULLET_RANGE_MAX, type, level);
    bulletDamageArea = number(Script::T27_BULLET_DAMAGE_AREA, type, level);
    bulletExplodeDelay = Script::getInt(Script::T28_BULLET_EXPLODE_DELAY, type, level);
}

IntIntMap Card::get_upgradeRequirements() const {
    // A card type is itself a resource, so the cards to pay are an entry beside the coins. Leaving
    // level 1 at rarity 0 takes 5 coins and 2 cards.
    return {{R3_CURRENCY_SOFT, get_upgradeCost(level, rarity)}, {type, get_upgradeCards(level, rarity)}};
}

IntIntMap Card::get_upgradeRewards() const {
    // The experience grows with the logarithm of the level being left: 4 at level 1, then
    // round(41.59) + 4 = 46 at level 2.
    return {{R1_XP, base::roundToInt(std::log(1.0 * level * level) * 30) + 4}, {R16_WIN_RATE, -1}};
}

bool Card::upgradable(int confirmedHards) const {
    // An unseen card passes at once, because upgrade turns it into level 1 without payment.
    return level == UNSEEN || confirmedHards >= Exchanger::toHard(game->player->deductions(get_upgradeRequirements()));
}

bool Card::upgrade(int confirmedHards) {
    if (level == UNSEEN) {
        level = 1;
        return true;
    }
    if (!upgradable(confirmedHards))
        return false;

    ExchangeItem item(0);
    // Both lists depend on the level being left, so they must be filled before it goes up.
    item.requirements = get_upgradeRequirements();
    item.outcomes = get_upgradeRewards();
    // Those who listen to the player's resources must already see the new level.
    const int oldLevel = std::exchange(level, base::wrapAdd(level, 1));
    if (game->exchanger->tryExchange(item, 0, confirmedHards) != MessageTypes::RESPONSE_SUCCEED) {
        // The features still belong to the old level here, so restoring the level is enough to
        // leave the card as it was.
        level = oldLevel;
        return false;
    }
    setFeatures();
    return true;
}

int Card::count() const {
    return game->player->getResource(type);
}

bool Card::unlocked(int otherType) const {
    return game->player->cards.exists(otherType);
}

bool Card::availabled() const {
    return availableAt <= game->player->get_point();
}

int Card::toSoft(int count) const {
    return Exchanger::cardToSoft(count, 0);
}

int Card::toHard(int count) const {
    return Exchanger::softToHard(toSoft(count));
}

std::string Card::toString(bool showCard, bool showUnit, bool showBullet) const {
    std::vector<std::string> groups;
    if (showCard)
        groups.push_back(toCardString());
    if (showUnit)
        groups.push_back(toUnitString());
    if (showBullet)
        groups.push_back(toBulletString());
    return fmt::format("{} > {}", type, fmt::join(groups, ", "));
}

std::string Card::toCardString() const {
    return fmt::format("L:{}, elixize:{}, rarity:{}, availAt:{}, quantity:{}, summonTime:{}", level, elixirSize, rarity,
                       availableAt, quantity, summonTime);
}

std::string Card::toUnitString() const {
    using CoreUtils::fix;
    return fmt::format("speed:{}, health:{}, sizeH:{}, sizeV:{}, focusRange:{}, explosive:{}", fix(speed), fix(health),
                       fix(sizeH), fix(sizeV), fix(focusRange), explosive);
}

std::string Card::toBulletString() const {
    using CoreUtils::fix;
    return fmt::format("BSpeed:{}, BDamage:{}, BShootGap:{}, BShootDelay:{}, BRangeMax:{}, BDamageArea:{}, "
                       "BExplodeDelay:{}",
                       fix(bulletSpeed), fix(bulletDamage), bulletShootGap, bulletShootDelay, fix(bulletRangeMax),
                       fix(bulletDamageArea), fix(bulletExplodeDelay));
}

int Card::rarityOf(int type) {
    return validRarity(Script::getInt(Script::T00_RARITY, type));
}

int Card::get_upgradeCost(int level, int) {
    if (level < 0)
        return 0;
    if (level < std::ssize(UPGRADE_COST))
        return UPGRADE_COST[level];
    // The table ends with level 12 at 100,000. Level 13 costs 2^4 * 100,000 = 1,600,000, and from
    // level 24 on the price is the largest int.
    return doublingPrice(std::pow(2.0, level - 9.0) * 100'000);
}

int Card::get_upgradeCards(int level, int rarity) {
    // Counts levels from where the rarity's schedule starts, and at least 1. At rarity 2, level 8
    // is step 2 and takes 4 cards; level 3 would be step -3, becomes step 1 and takes 2.
    const int step = std::max(1, base::wrapSub(level, RARITY_START_LEVEL[validRarity(rarity)]));
    if (step < std::ssize(UPGRADE_CARD))
        return UPGRADE_CARD[step];
    return doublingPrice(std::pow(2.0, step - 10) * 10'000);
}

int Card::getTotalCollected(int level, int count, int rarity) {
    // Like the steps, the total stops at the largest int, which a few dozen steps reach whatever the level.
    constexpr std::int64_t LARGEST = std::numeric_limits<int>::max();
    // Adds the spare cards to those spent on each level passed. Level 4 with 3 spare cards at
    // rarity 0 gives 3 + 2 + 4 + 10 = 19; level 1 or below gives just the spare ones.
    std::int64_t total = count;
    for (int passed = 1; passed < level && total < LARGEST; ++passed)
        total += get_upgradeCards(passed, rarity);
    return static_cast<int>(std::min(total, LARGEST));
}

const IntIntMap& Card::get_unlockes(const Game& game) {
    return game.unlockes;
}

int Card::get_unlockat(const Game& game, int type) {
    return game.unlockes.exists(type) ? game.unlockes.get(type) : NEVER_UNLOCKED;
}

void Card::measureRadiusMax() {
    // Starts again from 0, since the value otherwise depends on which cards have been made so far.
    // Units use it to choose targets and to tell arrival, so a difference would send them
    // different ways.
    radiusMax = 0;
    for (const int type : CardTypes::getAll())
        radiusMax = std::max(radiusMax, number(Script::T13_SIZE_H, type));
}

} // namespace core
