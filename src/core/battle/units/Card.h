#pragma once

#include "core/constants/CardTypes.h"
#include "core/utils/maps/IntIntMap.h"

#include <array>

namespace core {

class Game;

/// One card type at one level, with the features that the rule script gives it. It must not outlive its game.
class Card {
public:
    /// By rarity: the level at which the upgrade schedule starts, and the coins that one card is worth.
    static constexpr std::array RARITY_START_LEVEL = {0, 2, 6, 9};
    static constexpr std::array PRICE = {5, 50, 500, 5000};
    static constexpr std::array RARITY_COUNT = {1, 10, 200, 4000};
    static constexpr std::array UPGRADE_COST = {0, 5, 20, 50, 150, 400, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
    static constexpr std::array UPGRADE_CARD = {0, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 2000, 5000};
    /// The level of a card that the player has not looked at yet.
    static constexpr int UNSEEN = -1;
    /// The unlock point of a card that the trophy road never gives.
    static constexpr int NEVER_UNLOCKED = 100'000;

    /// The largest `sizeH` of all cards, which units allow for when they arrive somewhere.
    static inline double radiusMax = 0;

    /// Throws `ScriptError` when the script does not answer the boolean features.
    Card(Game& game, int type, int level);
    void setFeatures();

    IntIntMap get_upgradeRequirements() const;
    IntIntMap get_upgradeRewards() const;
    /// Whether `confirmedHards` gems cover what the player lacks for the upgrade.
    bool upgradable(int confirmedHards = 0) const;
    /// Pays for the next level and takes it. On false nothing has changed.
    bool upgrade(int confirmedHards = 0);

    /// The player's spare cards of this type.
    int count() const;
    bool unlocked(int type = CardTypes::NONE) const;
    /// Whether the player's trophy points have reached `availableAt`.
    bool availabled() const;
    int toSoft(int count = 1) const;
    int toHard(int count = 1) const;

    std::string toString(bool showCard = true, bool showUnit = true, bool showBullet = true) const;
    std::string toCardString() const;
    std::string toUnitString() const;
    std::string toBulletString() const;

    /// The script's rarity of a type, safe to index with: 0 unless it is one of the four.
    static int rarityOf(int type);
    /// The coins and the cards that it takes to leave `level`; a level below 0 costs no coins. Beyond the tables
    /// both double with each level, up to the largest int.
    static int get_upgradeCost(int level, int rarity = 0);
    static int get_upgradeCards(int level, int rarity = 0);
    /// All cards ever collected by one who has reached `level` and has `count` to spare.
    static int getTotalCollected(int level, int count, int rarity = 0);
    /// Card type to the trophy point at which the game's road gives it.
    static const IntIntMap& get_unlockes(const Game& game);
    static int get_unlockat(const Game& game, int type);
    /// Sets `radiusMax` from every type, so that it is the same for all participants of a battle.
    static void measureRadiusMax();

    Game* game;
    int type;
    int level;

    int rarity = 0;
    int availableAt = 0;
    int elixirSize = 0;
    int quantity = 0;
    /// Like all times here, in milliseconds.
    int summonTime = 0;

    /// Below 0 for a flyer.
    int z = 0;
    /// Per millisecond.
    double speed = 0;
    double health = 0;
    double sizeV = 0;
    double sizeH = 0;
    double focusRange = 0;
    bool explosive = false;
    /// Whether it attacks moving troops too.
    bool focusUnit = false;
    /// It ignores whatever flies higher than this.
    int focusHeight = 0;
    /// Health lost per millisecond.
    double selfDammage = 0;

    /// Per simulation step.
    double bulletSpeed = 0;
    /// Below 0 it heals.
    double bulletDamage = 0;
    int bulletShootGap = 0;
    int bulletShootDelay = 0;
    double bulletRangeMax = 0;
    double bulletDamageArea = 0;
    double bulletExplodeDelay = 0;

    double bulletRangeMin = 50;
    bool bulletForceKill = false;
    double summonSize = 10;
    int maxLevel = 10;
};

} // namespace core
