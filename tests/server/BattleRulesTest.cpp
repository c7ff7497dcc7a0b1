/*
 * Drives a battle directly, step by step, and checks how goals, time, elixir, the hand and the
 * places of new units follow the rules. The fixture is also the battle's listener, so summons and
 * goals are recorded in it as the battle reports them. A test calls begin() first, since the other
 * helpers work on the battle it makes, then drops cards or hits units and reads the scores or the
 * records. Battle time moves through step() and not through the test clock.
 */
#include "core/Game.h"
#include "core/scripts/ScriptEngine.h"
#include "server/battle/Battle.h"
#include "server/web/AssetCatalog.h"
#include "support/ServerTest.h"

#include <fmt/core.h>

namespace tests {
namespace {

using core::Challenge;
using testing::ElementsAre;

constexpr int PIP = 105;
constexpr int BRAMBLE = 102;
constexpr int SCOUTS = 103;
constexpr int COMET = 151;
constexpr int CORK = 101;
constexpr int WARDEN = 222;

class BattleRules : public ServerTest, public server::Battle::Listener {
protected:
    // Both sides get the same five cards at level 1: the first four form the opening hand and the
    // fifth waits. A second call within a test replaces the battle and clears the goals but leaves
    // summoned as it was, so read that after a new summon.
    void begin(int mode, int firstCard = PIP) {
        const std::vector<server::Contestant::DeckCard> deck{
            {firstCard, 1}, {BRAMBLE, 1}, {SCOUTS, 1}, {COMET, 1}, {CORK, 1}};
        goals.clear();
        battle.emplace(server::BattleSetup{.sides = {{{.id = 10001, .deck = deck}, {.id = 10002, .deck = deck}}},
                                           .mode = mode,
                                           .map = LocalServer::assets().read(fmt::format("map-{}.json", mode)),
                                           .nowMillis = clock.unixMillis()},
                       *this);
    }
    void run(base::Seconds span) {
        // A step is 25 ms, so a span of 10 seconds makes 400 steps.
        for (auto steps = base::toMillis(span) / core::BattleField::DELTA_TIME; steps > 0; --steps)
            battle->step();
    }
    void destroy(int id) {
        // The step after the hit lets the battle deal with the fallen unit, so callers can check
        // goals and scores at once.
        battle->field().units.get(id)->hit(100);
        battle->step();
    }
    /// Puts a new unit of the side on the goal line that it attacks.
    void touchDown(int side) {
        // Lets the pause after an earlier touchdown pass and the elixir refill, so that the summon
        // is accepted.
        run(10s);
        ASSERT_TRUE(battle->summon(side, battle->hand(side).cards()[0], server::seenFrom(side, {450, 900})));
        // Moving the unit by hand saves the walk across the field. seenFrom() turns the spot for
        // the side, so one pair of numbers serves both.
        battle->field().units.get(summoned.back().id)->y = server::seenFrom(side, {450, 120}).y;
        battle->step();
    }

    void onGoal(const server::Goal& goal) override { goals.push_back(fmt::format("{} by {}", goal.side, goal.unitId)); }
    void onSummon(std::span<const core::SummonRecord> records) override {
        // Replaces the former records, so summoned[0] is always the first unit of the latest
        // summon.
        summoned.assign(records.begin(), records.end());
    }

    std::optional<server::Battle> battle;
    std::vector<std::string> goals;
    std::vector<core::SummonRecord> summoned;
};

TEST_F(BattleRules, ASidesGameKeepsItsPointsAsItsHighestToo) {
    const server::Contestant side{.id = 10001, .xp = 40, .point = 250, .wins = 9, .deck = {{CORK, 3}}};
    const auto game = side.makeGame();
    const core::Player& player = *game->player;
    // The 250 points appear under both 2 and 7, the xp under 1 and the wins under 13.
    EXPECT_EQ(player.resources.toString(), "1:40,2:250,5:2147483647,7:250,13:9");
    EXPECT_EQ(player.cards.at(CORK).level, 3);
}

TEST_F(BattleRules, ADeckWithAWalkingHeroIsRefusedBeforeTheBattleBegins) {
    const std::string rules = LocalServer::assets().read("script-data.lua");
    const auto startRules = [&](const std::string& script) {
        core::ScriptEngine::initialize(script, local.settings().forceVersion);
    };
    // A warden who walks would make for the target pair of whatever id his summon is given.
    std::string walking = rules;
    // The ten characters replaced are exactly the searched text. If the script no longer contains
    // it, find() returns npos and replace() throws, so the test cannot pass on unchanged rules.
    walking.replace(walking.find("[222] = { "), 10, "[222] = { speed = 0.05, ");
    startRules(walking);
    EXPECT_THAT([&] { begin(Challenge::MODE_0_HQ, WARDEN); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("walking hero 222")));
    // The script engine is shared, so the original rules must be back before the same deck is
    // tried again.
    startRules(rules);
    EXPECT_NO_THROW(begin(Challenge::MODE_0_HQ, WARDEN));
}

TEST_F(BattleRules, SideBuildingsScoreOneAndTheBaseWinsOutright) {
    for (const int mode : {Challenge::MODE_0_HQ, Challenge::MODE_2_BAZAAR, Challenge::MODE_3_CLUB}) {
        begin(mode);
        // Even ids stand on side 0 and odd ones on side 1, and a fall scores for the other side: 3
        // gives side 0 a point, 2 and 4 give side 1 two. The base, 1, then lifts side 0 from 1 to
        // 3.
        for (const int id : {3, 2, 4})
            destroy(id);
        EXPECT_THAT(battle->scores(), ElementsAre(1, 2));
        EXPECT_FALSE(battle->isOver());
        destroy(1);
        EXPECT_THAT(battle->scores(), ElementsAre(3, 2));
        EXPECT_TRUE(battle->isOver());
        EXPECT_THAT(goals, ElementsAre("0 by 3", "1 by 2", "1 by 4", "0 by 1"));
    }
}

TEST_F(BattleRules, ATouchdownScoresOnceAndThreeWin) {
    begin(Challenge::MODE_1_TOUCHDOWN);
    // The field starts empty in this mode, yet the first summoned unit still gets id 6, as the
    // goals below show.
    EXPECT_EQ(battle->field().units.size(), 0);
    for (const int side : {0, 1, 0}) {
        touchDown(side);
        EXPECT_EQ(battle->field().state, core::BattleField::STATE_3_PAUSED);
    }
    touchDown(0);
    EXPECT_THAT(goals, ElementsAre("0 by 6", "1 by 7", "0 by 8", "0 by 9"));
    EXPECT_TRUE(battle->isOver());
}

TEST_F(BattleRules, OnlyATieGoesIntoExtraTime) {
    const struct {
        std::optional<base::Seconds> scoreAt;
        // A lead at 180 seconds ends the battle there. With a tie it goes on, and a goal after 200
        // seconds ends it one step later, at 200.025. Without a goal it stops at 240.
        double end;
    } cases[] = {{10s, 180}, {200s, 200.025}, {std::nullopt, 240}};
    for (const auto& [scoreAt, end] : cases) {
        begin(Challenge::MODE_0_HQ);
        if (scoreAt) {
            run(*scoreAt);
            destroy(5);
        }
        // Runs past the latest possible end, so the duration must also stand still once the battle
        // is over.
        run(300s);
        EXPECT_NEAR(battle->field().getDuration(), end, 1e-3);
    }
}

TEST_F(BattleRules, ARefusedSummonCostsNothing) {
    begin(Challenge::MODE_0_HQ);
    const struct {
        int side, card;
        // In order: a card still waiting outside the hand, a card not in the deck, two drops too
        // far into the other half, a spell on the very edge, and a NaN, for which every range
        // comparison is false.
        core::Point2 at;
    } cases[] = {{0, CORK, {450, 900}}, {0, 201, {450, 900}}, {0, PIP, {450, 400}},
                 {1, PIP, {450, 800}},  {0, COMET, {0, 900}}, {0, PIP, {NAN, 900}}};
    for (const auto& [side, card, at] : cases) {
        EXPECT_FALSE(battle->summon(side, card, at)) << card;
        EXPECT_EQ(battle->elixir(side), 5);
        EXPECT_THAT(battle->hand(side).cards(), ElementsAre(PIP, BRAMBLE, SCOUTS, COMET));
    }
}

TEST_F(BattleRules, ALaneOpensOnlyWhenItsBuildingFalls) {
    begin(Challenge::MODE_0_HQ);
    destroy(4);
    ASSERT_TRUE(battle->summon(1, PIP, {200, 700}));
    EXPECT_EQ(summoned[0].y, 700);
    // CORK is playable because the drop of PIP brought it into the hand. Unit 4 opened the lane at
    // x 200 but not the one at x 700, so this drop is accepted and pulled back to 568.
    ASSERT_TRUE(battle->summon(1, CORK, {700, 700}));
    EXPECT_EQ(summoned[0].y, 568);
}

TEST_F(BattleRules, AHastySecondDropTurnsTheHandAsOnTheClientButOnlyOnce) {
    begin(Challenge::MODE_0_HQ);
    EXPECT_TRUE(battle->summon(0, SCOUTS, {450, 900}));
    EXPECT_FALSE(battle->summon(0, BRAMBLE, {450, 900}));
    EXPECT_FALSE(battle->summon(0, COMET, {450, 900}));
    // SCOUTS swaps places with the waiting CORK and costs 3 of the 5 elixir. BRAMBLE is then too
    // dear but still swaps with the waiting SCOUTS, while the refused COMET changes nothing more.
    EXPECT_THAT(battle->hand(0).order(), ElementsAre(PIP, SCOUTS, CORK, COMET, BRAMBLE));
    EXPECT_EQ(battle->elixir(0), 2);
}

TEST_F(BattleRules, ASquadStaysOnTheFieldAndASpellHasNoShotsId) {
    begin(Challenge::MODE_0_HQ);
    ASSERT_TRUE(battle->summon(1, SCOUTS, {32, 32}));
    std::vector<std::pair<double, double>> places;
    for (const auto& record : summoned)
        places.emplace_back(record.x, record.y);
    // Dropped into the corner, the four units spread inwards by 40 and none comes nearer to an
    // edge than 32.
    EXPECT_THAT(places, ElementsAre(std::pair(72, 32), std::pair(32, 32), std::pair(72, 72), std::pair(32, 72)));

    ASSERT_TRUE(battle->summon(0, COMET, {450, 32}));
    EXPECT_GE(summoned[0].id / core::Unit::SHOT_IDS, 100000);
}

TEST_F(BattleRules, ABuildingAtTheBackEdgeSqueezesNobodyOffTheField) {
    constexpr int STUMP = 116;
    for (const double x : {32, 440, 850}) {
        begin(Challenge::MODE_0_HQ, STUMP);
        // Gathers the elixir for three drops in a row on the same spot, where the units must push
        // each other apart.
        run(20s);
        for (const int type : {STUMP, SCOUTS, CORK})
            ASSERT_TRUE(battle->summon(0, type, {x, 1168})) << type;
        // Stays 0 unless a unit crosses the back edge or one of the side edges, by however little.
        double furthest = 0;
        for (int step = 0; step < 200; ++step) {
            battle->step();
            for (const core::Unit& unit : battle->field().units.values())
                furthest = std::max(
                    {furthest, unit.y - core::BattleField::HEIGHT, -unit.x, unit.x - core::BattleField::WIDTH});
        }
        EXPECT_EQ(furthest, 0) << x;
    }
}

} // namespace
} // namespace tests
