/*
 * Tests how a card takes its values from the script and how it is upgraded. A test passes
 * startGame a piece of Lua that answers for chosen cards and features, and then builds or reads
 * cards under those rules. The upgrade tests use the player that the fixture supplies, and compare
 * level and resources before and after, so that a refusal is seen to leave both alone.
 */
#include "core/RulesFixture.h"

namespace core {
namespace {

using namespace ResourceType;
using Cards = tests::RulesFixture;

TEST_F(Cards, EachFeatureLandsInItsField) {
    // Nearly every feature answers with its own number plus 0.75, so a value in the wrong field
    // shows at once. Health is feature 12 and keeps 12.75, while the elixir size is feature 2, a
    // whole number, and 2.75 is rounded to 3.
    startGame("if __arg0 == 150 and __type ~= 81 and __type ~= 16 and __type ~= 17 then\n"
              "    return __type == 19 and __arg1 * 2 or __type + 0.75\n"
              "end");
    const Card card(*game, 150, 3);
    EXPECT_EQ(card.toString(),
              "150 > L:3, elixize:3, rarity:1, availAt:100000, quantity:4, summonTime:5, speed:11.75, health:12.75, "
              "sizeH:13.75, sizeV:14.75, focusRange:15.75, explosive:false, BSpeed:21.75, BDamage:22.75, "
              "BShootGap:24, BShootDelay:25, BRangeMax:26.75, BDamageArea:27.75, BExplodeDelay:29");
    EXPECT_EQ(card.z, 10);
    EXPECT_EQ(card.focusHeight, 19);
    EXPECT_EQ(card.selfDammage, 25.5);
}

TEST_F(Cards, OnlyANullAnswerBecomesZero) {
    // In Lua 1/0 is infinity and 0/0 is not a number; these pass through to the card unchanged,
    // and only nil is replaced by 0.
    startGame("if __arg0 == 150 then\n"
              "    if __type == 11 then return 1/0 elseif __type == 22 then return -1/0 end\n"
              "    if __type == 26 then return 0/0 elseif __type == 12 or __type == 2 then return nil end\n"
              "end");
    const Card card(*game, 150, 1);
    EXPECT_EQ(card.speed, std::numeric_limits<double>::infinity());
    EXPECT_EQ(card.bulletDamage, -std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(card.bulletRangeMax));
    EXPECT_EQ(card.health, 0);
    EXPECT_EQ(card.elixirSize, 0);
}

TEST_F(Cards, BadAnswersAreNeutralOrAnError) {
    // The rarity 77 and the health 'much' both end up as 0, whereas the answer for card 119 makes
    // its construction throw.
    startGame("if __type == 0 then return 77 elseif __type == 12 then return 'much' end\n"
              "if __type == 16 and __arg0 == 119 then return 1 end");
    EXPECT_EQ(player().cards.at(101).rarity, 0);
    EXPECT_EQ(player().cards.at(101).health, 0);
    EXPECT_EQ(Exchanger::toSoft({{101, 2}}), 10);
    EXPECT_THROW(Card(*game, 119, 1), ScriptError);

    const IntIntMap before = player().resources;
    // Card 119 is only one part of the outcome. The failure must also leave the 5 coins ungranted
    // and the gem unspent.
    EXPECT_THROW(exchanger().exchange(ExchangeItem(11, 0, 0, "4:1", "3:5,119:1"), 0), ScriptError);
    EXPECT_EQ(player().resources, before);
}

TEST_F(Cards, ANewLoginForgetsTheRoadAndTheSizesOfTheLastOne) {
    const double radiusMax = Card::radiusMax;
    EXPECT_EQ(radiusMax, Card(*game, 201, 1).sizeH);

    // Card 115 is listed at 1 and at 7, and the road keeps 7. The largest radius is shared by all
    // cards, so it would outlive a game if a new start did not work it out again.
    startGame("if __type == 81 then return {{9, 0, '1:115:1,7:115:1'}} end\n"
              "if __type == 13 and __arg0 == 224 then return 90 end");
    EXPECT_EQ(Card::get_unlockes(*game), IntIntMap("115:7"));
    EXPECT_EQ(Card::radiusMax, 90);
    startGame();
    EXPECT_EQ(Card::radiusMax, radiusMax);
}

TEST_F(Cards, UpgradesGetDearerBeyondTheTables) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    // From level 13 on the price doubles: 1,600,000 * 2^10 = 1,638,400,000 at level 23. The next
    // doubling, 3,276,800,000, does not fit an int, so the largest int stands in.
    for (const auto& [level, coins] : {std::pair(-1, 0),
                                       {0, 0},
                                       {1, 5},
                                       {12, 100'000},
                                       {13, 1'600'000},
                                       {14, 3'200'000},
                                       {23, 1'638'400'000},
                                       {24, LARGEST},
                                       {2000, LARGEST}})
        EXPECT_EQ(Card::get_upgradeCost(level), coins) << level;
    // Each case is level, rarity and cards. At rarity 0 the doubling starts from 80,000 at level
    // 13 and gives 80,000 * 2^14 = 1,310,720,000 at level 27; level 28 hits the limit.
    const std::array<int, 3> cases[] = {{0, 0, 2},        {12, 0, 5000},   {13, 0, 80000}, {5, 1, 10},
                                        {8, 2, 4},        {4, 3, 2},       {3, 9, 10},     {27, 0, 1'310'720'000},
                                        {28, 0, LARGEST}, {30, 1, LARGEST}};
    for (const auto& [level, rarity, cards] : cases)
        EXPECT_EQ(Card::get_upgradeCards(level, rarity), cards) << level << ' ' << rarity;
    EXPECT_EQ(Card::getTotalCollected(4, 7), 23);
    // The sum must stop growing at the largest int and must not take a loop through two billion
    // levels to get there.
    EXPECT_EQ(Card::getTotalCollected(2147483647, 0), Card::getTotalCollected(50, 0));
    for (const auto& [level, xp] : {std::pair(1, 4), {2, 46}, {10, 142}})
        EXPECT_EQ(Card(*game, 101, level).get_upgradeRewards().get(R1_XP), xp);
}

TEST_F(Cards, AnUpgradeBuysWhatIsLackingOnlyWithConfirmedGems) {
    Card& card = player().cards.at(102);
    const double health = card.health;
    int levelSeen = 0;
    // Records the level at the latest change of resources, by which time the card must already
    // have its new level.
    player().resources.on(CoreEvent::CHANGE, &listener, [&] { levelSeen = card.level; });

    EXPECT_FALSE(card.upgrade());
    // Nine gems are confirmed but only the one that is needed is taken: 50 become 49. The 5 coins
    // of level 1 are paid from the player's own 100.
    EXPECT_TRUE(card.upgrade(9));
    EXPECT_EQ(levelSeen, 2);
    EXPECT_GT(card.health, health);
    EXPECT_EQ(card.count(), 0);
    EXPECT_EQ(player().get_hards(), 49);
    EXPECT_EQ(player().get_softs(), 95);
    EXPECT_EQ(player().get_xp(), 4);
    EXPECT_EQ(player().get_winRate(), -1);
}

TEST_F(Cards, AnUpgradeBeyondTheTablesNeverGrantsCoins) {
    Card& card = player().cards.at(102);
    card.level = 24;
    // With enough cards in hand only the coins are short, and their price is the largest int.
    own(102, Card::get_upgradeCards(24));
    const IntIntMap before = player().resources;
    EXPECT_FALSE(card.upgrade());
    EXPECT_EQ(card.level, 24);
    EXPECT_EQ(player().resources, before);
}

TEST_F(Cards, GemsThatAreConfirmedButNotThereBuyNoLevel) {
    own(R4_CURRENCY_HARD, 0);
    const IntIntMap before = player().resources;
    EXPECT_FALSE(player().cards.at(102).upgrade(1));
    EXPECT_EQ(player().cards.at(102).level, 1);

    // An unseen card moves to level 1 for nothing, so it succeeds even with no gems.
    Card unseen(*game, 110, Card::UNSEEN);
    EXPECT_TRUE(unseen.upgrade());
    EXPECT_EQ(unseen.level, 1);
    EXPECT_EQ(player().resources, before);
}

} // namespace
} // namespace core
