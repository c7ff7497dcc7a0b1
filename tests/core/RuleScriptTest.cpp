/*
 * Checks the game's own rule script for consistency instead of exact values, so the figures can be
 * tuned while the relations between them hold. The fixture loads that script; the tests read it
 * through cards, the road and challenges built from it, or query it directly. They loop over every
 * card, league, challenge and tutorial battle, so an entry added to the script is tested too where
 * the script gives the count.
 */
#include "core/RulesFixture.h"

namespace core {
namespace {

using RuleScript = tests::RulesFixture;
using Script = ScriptEngine;

TEST_F(RuleScript, EveryCardKeepsToTheScaleOfTheBattle) {
    // Speeds are per millisecond: at this one a unit would cross the field in five seconds.
    constexpr double FASTEST = 1200 / 5000.0;
    std::vector<int> types = game->unlockes.keys();
    // These four types are not in the unlock table, so they are added by hand. The elixir check
    // below relies on that: a type costs elixir exactly when it is in the table.
    types.insert(types.end(), {201, 221, 222, 224});
    for (const int type : types) {
        SCOPED_TRACE(type);
        const Card first(*game, type, 1);
        const Card top(*game, type, 1000);
        EXPECT_LE(first.rarity, 2);
        // Compares magnitudes, so a card with negative damage must also grow stronger with its
        // level.
        EXPECT_GT(std::abs(top.bulletDamage), std::abs(first.bulletDamage));
        EXPECT_LT(top.health, 75);
        EXPECT_GT(first.bulletSpeed, 0);
        EXPECT_LE(first.focusHeight, 0);
        EXPECT_EQ(first.z < 0, CardTypes::isFlying(type));
        EXPECT_EQ(first.elixirSize > 0, game->unlockes.exists(type));
        if (CardTypes::isSpell(type))
            continue;
        // From here on only units, buildings and heroes are left; spells need neither health nor
        // speed.
        EXPECT_GT(first.health, 0);
        EXPECT_LT(first.speed, FASTEST);
        // The range in which a unit picks its target must exceed its shooting range plus its own
        // height.
        EXPECT_GT(first.focusRange, first.bulletRangeMax + first.sizeH);
        EXPECT_EQ(first.speed == 0, CardTypes::isBuilding(type) || CardTypes::isHero(type));
    }
    EXPECT_EQ(Script::get(Script::T00_RARITY, ResourceType::R4_CURRENCY_HARD).toString(), "0");
}

TEST_F(RuleScript, TheRoadCanBeWalkedToItsEndAndGivesEveryCard) {
    int lastPoint = 0;
    for (int league = 1; league < game->arenas.size(); ++league) {
        const Arena& arena = game->arenas.at(league);
        ASSERT_EQ(arena.rewards.size(), 3u);
        for (const TrophyReward& reward : arena.rewards) {
            // lastPoint lives outside both loops, so points must rise across leagues as well as
            // within them. The exchange hands back the previous value while storing the new one.
            EXPECT_GT(reward.point, std::exchange(lastPoint, reward.point));
            // Holding exactly the reward's points must be enough to stand in its league and to
            // claim it.
            own(ResourceType::R2_POINT, reward.point);
            EXPECT_EQ(player().get_arena(), league);
            // Challenges are passed over unclaimed. The others must be claimed as they come, since
            // a later reward is refused while an earlier one is open.
            if (!ResourceType::isEvent(reward.key)) {
                EXPECT_EQ(player().achieveReward(league, reward.index), MessageTypes::RESPONSE_SUCCEED);
                player().addCard(reward.key);
            }
        }
    }
    EXPECT_EQ(player().cards.size(), 19 + 4);
    EXPECT_EQ(player().cards.keys(), game->unlockes.keys());
}

TEST_F(RuleScript, EachModeHasAChallengeAndTheFirstIsFree) {
    for (int index = 0; index < Challenge::NUM_SCRIPTED; ++index) {
        const Challenge challenge = Challenge::fromScript(*game, index);
        EXPECT_EQ(challenge.mode, index);
        // The comparisons on both sides tie the rule to the index: challenge 0 must be open and
        // free, each later one must have a threshold and a price.
        EXPECT_EQ(challenge.unlockAt > 0, index > 0);
        EXPECT_EQ(challenge.runRequirements.firstValue() > 0, index > 0);
        EXPECT_GT(Script::getInt(Script::T48_CHALLENGE_REWARDCOEF, challenge.type), 0);
        EXPECT_GT(Script::getInt(Script::T47_CHALLENGE_ELIXIRSPEED, index, true),
                  Script::getInt(Script::T47_CHALLENGE_ELIXIRSPEED, index, false));
        for (const bool final : {false, true}) {
            // Reads the raw number, because getInt would round a fraction away and hide it.
            const double factor = Script::get(Script::T47_CHALLENGE_ELIXIRSPEED, index, final).toNumber();
            EXPECT_EQ(factor, std::floor(factor)) << "The elixir factors are whole numbers";
        }
        EXPECT_EQ(Script::getInt(Script::T41_CHALLENGE_MODE, std::to_string(index), 1), index);
    }
    EXPECT_EQ(Script::get(Script::T41_CHALLENGE_MODE, "", 1).toString(), "0");
}

TEST_F(RuleScript, EveryTutorialPauseComesWithAHintAndTheLastOneEnds) {
    const int battles = Script::getInt(Script::T61_BATTLE_NUM_TUTORS, player().id);
    for (int wins = 0; wins < battles; ++wins) {
        EXPECT_EQ(Script::get(Script::T66_BATTLE_SUMMON_POS, 0, "start", wins).list().size(), 5u);
        const int covers = Script::getInt(Script::T62_BATTLE_NUM_COVERS, 0, wins);
        // Battle and summon share one number: the third summon after two wins is 23. That stays
        // unambiguous while a battle has fewer than ten covers.
        for (int summons = 1; summons <= covers; ++summons)
            EXPECT_EQ(Script::get(Script::T66_BATTLE_SUMMON_POS, 0, "cover", wins * 10 + summons).list().size(), 5u);
        // The pause after the last cover closes the battle's series. It is 0 where there are no
        // covers, and otherwise lies beyond 240000.
        const int lastPause = Script::getInt(Script::T64_BATTLE_PAUSE_TIME, 0, wins, covers + 1);
        EXPECT_TRUE(covers == 0 ? lastPause == 0 : lastPause > 240'000) << wins;
    }
    // Battles count from 0, so this index is the first one past the tutorial.
    EXPECT_EQ(Script::getInt(Script::T64_BATTLE_PAUSE_TIME, 0, battles, 1), 0);
    EXPECT_TRUE(Script::get(Script::T66_BATTLE_SUMMON_POS, 0, "start", battles).isNull());
}

} // namespace
} // namespace core
