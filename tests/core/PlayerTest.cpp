/*
 * Checks what a player may do and what it earns or pays: leagues, tutorial pages, cards, road
 * rewards, quests, challenges and clans. Each test starts from a new account on a short road of
 * three leagues, sets resources directly with own(), then calls the player's methods and reads the
 * resources back. Several tests are sequences in which one call prepares the next, so their tables
 * can't be reordered.
 */
#include "core/RulesFixture.h"

#include "core/constants/PrefsTypes.h"

namespace core {
namespace {

using namespace MessageTypes;
using namespace ResourceType;
using testing::ElementsAre;

class Players : public tests::RulesFixture {
protected:
    // The base constructor has already started a game on the standard road; this replaces it
    // before the test body runs. A row gives a league's highest points, its lowest win rate and
    // its rewards, each as points:key:amount, so '20:115:1' gives one card 115 at 20 points.
    Players() {
        startWithRoad("{0, 0, ''}, {100, 0, '10:3:50,20:115:1,30:31:1'}, {300, 0, '110:4:5,120:32:1,130:116:1'}");
    }

    void setStep(int step) { player().prefs.set(PrefsTypes::TUTOR, std::to_string(step)); }
};

TEST_F(Players, StartFromTheirRecord) {
    EXPECT_EQ(game->loginData.resources.size(), 13);
    InitData data = game->loginData.newAccount(10002);
    data.prefs.set(PrefsTypes::SETTINGS_1_MUSIC, "false");
    data.cardsLevel.set(104, 3);
    // The preferences and card levels must be in the record before this line, because the player
    // takes its starting state from it. Settings that the record leaves alone keep their defaults,
    // as SFX does below.
    Player other(*game, data);

    EXPECT_EQ(other.getSelectedDeck().values(), game->loginData.deck);
    EXPECT_EQ(other.cards.at(104).level, 3);
    EXPECT_FALSE(other.prefs.getAsBool(PrefsTypes::SETTINGS_1_MUSIC));
    EXPECT_TRUE(other.prefs.getAsBool(PrefsTypes::SETTINGS_2_SFX));
    EXPECT_TRUE(other.has({{R5_CURRENCY_REAL, 1'000'000}}));
    EXPECT_EQ(other.splitTestCoef, 0.5);
    EXPECT_EQ(player().splitTestCoef, 1);
}

TEST_F(Players, NobodyAdministersUnlessTheSettingsSaySo) {
    EXPECT_FALSE(Player::isAdmin(0));
    EXPECT_FALSE(Player::isAdmin(10001));
    // Ids below the bound administer, negative ones included, and so do those listed; 100 itself
    // does not.
    Player::administrators = {.idBound = 100, .ids = {10005}};
    EXPECT_TRUE(tests::newGame(10005)->player->admin);
    EXPECT_TRUE(Player::isAdmin(99));
    EXPECT_TRUE(Player::isAdmin(-1));
    EXPECT_FALSE(Player::isAdmin(100));
    EXPECT_EQ(tests::newGame(100)->player->splitTestCoef, 1);
    // The settings are static and outlive the test, so they must be emptied again or later tests
    // would find administrators.
    Player::administrators = {};
}

TEST_F(Players, LevelsAndLeaguesEndAtTheirThresholds) {
    // A threshold belongs to the lower level: 20 xp is level 1 and 21 is level 2. Points work
    // alike, and beyond the last league's 300 a player stays in league 2.
    for (const auto& [xp, level] : {std::pair(0, 0), {20, 1}, {21, 2}, {80000, 12}, {80001, 13}})
        EXPECT_EQ(player().get_level(xp), level) << xp;
    for (const auto& [point, league] : {std::pair(-4, 0), {1, 1}, {100, 1}, {101, 2}, {1000, 2}})
        EXPECT_EQ(player().get_arena(point), league) << point;

    own(R2_POINT, 150);
    // For get_arena, 0 means the player's own points, here 150 and so league 2. The game's
    // leagueOf takes 0 literally.
    EXPECT_EQ(player().get_arena(0), 2);
    EXPECT_EQ(game->leagueOf(0), 0);
    EXPECT_EQ(game->arenas.at(0).min, -4);
    EXPECT_EQ(game->arenas.at(2).min, 101);
}

TEST_F(Players, TheLeagueIsFoundFromTheLastLeagueDown) {
    // A road whose highest points do not rise: the walk from the top settles where the points belong.
    startWithRoad("{0, 0, ''}, {300, 0, ''}, {100, 0, ''}");
    // 200 points exceed the last league's 100, so the walk from the top ends in league 2. A walk
    // from the bottom would stop at league 1, whose limit is 300.
    for (const auto& [point, league] : {std::pair(-4, 0), {50, 1}, {100, 1}, {200, 2}, {301, 2}})
        EXPECT_EQ(player().get_arena(point), league) << point;
}

TEST_F(Players, ALeagueKeepsOnlyTheWholePointsOfItsBounds) {
    // Fractions are cut off, not rounded: 100.7 becomes 100, so the next league starts at 101, and
    // a win rate of 2.5 becomes 2.
    startWithRoad("{0.9, 0, ''}, {100.7, 2.5, ''}, {300, 0, ''}");
    EXPECT_THAT((std::array{game->arenas.at(0).max, game->arenas.at(1).min, game->arenas.at(1).max,
                            game->arenas.at(1).minWinRate, game->arenas.at(2).min}),
                ElementsAre(0, 1, 100, 2, 101));
    EXPECT_EQ(player().get_arena(101), 2);
}

TEST_F(Players, WhatTheyGainOrLoseStopsAtTheLimits) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    constexpr int SMALLEST = std::numeric_limits<int>::min();
    own(R3_CURRENCY_SOFT, LARGEST - 3);
    own(R12_BATTLES, LARGEST);
    own(R2_POINT, SMALLEST + 5);
    // Unlike the bare map's increase, which wraps, a player's resources stop at the ends of int: 3
    // below the largest plus 10 gives the largest, and 5 above the smallest minus 15 gives the
    // smallest.
    player().addResources({{R3_CURRENCY_SOFT, 10}, {R12_BATTLES, 1}, {R2_POINT, -15}, {R4_CURRENCY_HARD, 5}});
    player().addResource(R13_BATTLES_WINS, 1);
    EXPECT_EQ(player().get_softs(), LARGEST);
    EXPECT_EQ(player().get_battlesCount(), LARGEST);
    EXPECT_EQ(player().get_point(), SMALLEST);
    EXPECT_EQ(player().get_hards(), 55);
    EXPECT_EQ(player().get_battleswins(), 1);
}

TEST_F(Players, TheTutorialOpensThePagesStepByStep) {
    const std::pair<int, const char*> cases[] = {{-1, "2"}, {12, "2"}, {13, "1"}, {17, "1"}, {18, "2"}, {27, "01234"}};
    for (const auto& [step, pages] : cases) {
        setStep(step);
        std::string open;
        // Collects the digits of the open pages, so "01234" means that all five are open. At step
        // 27 they are, although the tutorial still runs.
        for (int page = 0; page < 5; ++page)
            open += player().dashboadTabEnabled(page) ? std::to_string(page) : "";
        EXPECT_EQ(open, pages) << step;
        EXPECT_EQ(player().inSlotTutorial(), step == 12);
        EXPECT_TRUE(player().inTutorial());
    }
    setStep(71);
    EXPECT_FALSE(player().inTutorial());
    // This mode brings the tutorial back although step 71 had ended it; two battle wins then end
    // it again.
    player().tutorialMode = 1;
    EXPECT_TRUE(player().inTutorial());
    own(R13_BATTLES_WINS, 2);
    EXPECT_FALSE(player().inTutorial());
    EXPECT_FALSE(tests::newGame(9999)->player->inTutorial());
}

TEST_F(Players, NewCardsJoinTheCollectionAndADeckWithRoom) {
    // Frees one deck slot, so that the first new card finds room and the next does not.
    player().getSelectedDeck().remove(7);
    own(R2_POINT, 21);
    EXPECT_EQ(player().getAvailablity(115), CardTypes::AVAILABLITY_WAIT);
    EXPECT_EQ(player().getAvailablity(116), CardTypes::AVAILABLITY_NOT);

    // Entries are added in key order, so 115 takes the free slot before 116 comes. Adding 115
    // again raises its count without giving it a second slot.
    player().addResources({{115, 3}, {116, 1}});
    player().addResources({{115, 3}});
    EXPECT_EQ(player().getSelectedDeck().get(7), 115);
    EXPECT_EQ(player().getSelectedDeck().size(), 8);
    EXPECT_EQ(player().cards.at(116).level, 1);
    // Only what is lacking is returned: 150 coins against the 100 of a new account leave 50, and
    // the 3 + 3 cards of type 115 cover the 6.
    EXPECT_EQ(player().deductions({{R3_CURRENCY_SOFT, 150}, {115, 6}}), IntIntMap("3:50"));
}

TEST_F(Players, ClaimTheRoadInOrderPassingOverChallenges) {
    own(R2_POINT, 125);
    // Each success changes what the next claim may do. Reward 1 of league 1 must wait for reward
    // 0, and no reward pays twice. League 2 opens without claiming the challenge at 30 points. Its
    // reward 2 needs 130 points, so 125 do not suffice, and places that do not exist are refused
    // rather than thrown on.
    const std::array<int, 3> claims[] = {{1, 1, RESPONSE_NOT_ALLOWED}, {1, 0, RESPONSE_SUCCEED},
                                         {1, 0, RESPONSE_NOT_ALLOWED}, {2, 0, RESPONSE_NOT_ALLOWED},
                                         {1, 1, RESPONSE_SUCCEED},     {2, 0, RESPONSE_SUCCEED},
                                         {2, 2, RESPONSE_NOT_ALLOWED}, {2, 3, RESPONSE_NOT_ALLOWED},
                                         {9, 0, RESPONSE_NOT_ALLOWED}, {2, -1, RESPONSE_NOT_ALLOWED}};
    for (const auto& [league, index, response] : claims)
        EXPECT_EQ(player().achieveReward(league, index), response) << league << ' ' << index;

    own(R2_POINT, 130);
    EXPECT_TRUE(game->findReward(2, 2)->collectible());
    EXPECT_EQ(player().achieveReward(2, 2), RESPONSE_SUCCEED);
    // The step stands at 6 after four claims, because the two challenges passed over count as
    // well.
    EXPECT_EQ(player().getResource(R25_REWARD_STEP), 6);
    EXPECT_FALSE(game->findReward(2, 2)->collectible());
}

TEST_F(Players, ABotGetsTheCardsAndLevelsOfItsPoints) {
    // Goes back to the game's own road, since the short one of this class offers too few cards.
    startGame();
    own(R2_POINT, 500);
    player().fillCards();
    EXPECT_EQ(player().cards.keys(), player().availabledCards(500, Player::REACHED_CARDS));
    for (const auto& [type, card] : player().cards)
        EXPECT_THAT(card->level, testing::AnyOf(3, 4));
    const std::vector<int> deck = player().getSelectedDeck().values();
    // A set drops repeats, so a size of 8 proves that no card sits in the deck twice.
    EXPECT_EQ(std::set(deck.begin(), deck.end()).size(), 8u);
    EXPECT_EQ(player().getRandomCard(3), -1);
}

TEST_F(Players, QuestsMeasureProgressAndPayByStep) {
    player().cards.at(101).level = 4;
    player().addResources({{R1_XP, 21}, {R13_BATTLES_WINS, 5}, {32, 2}, {101, 6}});
    // Each row is type, key and expected progress. Type 0 gives level 2, which follows from the 21
    // xp, and type 8 the card's level 4. A card that the player does not own, 119, measures 0
    // rather than failing.
    const std::array<int, 3> cases[] = {{0, 0, 2},    {1, 0, 1},   {2, 0, 0},   {4, 0, 5},  {6, 32, 2},
                                        {7, 101, 23}, {8, 101, 4}, {7, 119, 0}, {8, 119, 0}};
    for (const auto& [type, key, current] : cases)
        EXPECT_EQ(Quest::getCurrent(player(), type, key), current) << type << ' ' << key;

    EXPECT_EQ(Quest::getReward(0, 9), IntIntMap("1:21,3:100"));
    // The payment goes through the exchanger like any other exchange, and adds 560 coins to the
    // 100 of a new account.
    EXPECT_EQ(exchanger().exchange(Quest::getExchangeItem(0, 14), 0), RESPONSE_SUCCEED);
    EXPECT_EQ(player().get_softs(), 100 + 560);
}

TEST_F(Players, AChallengeUnlocksOnTheRoadAndChargesInsideItsWindow) {
    // Challenge 2 opens at the 120 points where the road lists key 32. Challenges 0 and 3 have no
    // place on this road and get -10.
    EXPECT_THAT((std::array{Challenge::getUnlockAt(*game, 0), Challenge::getUnlockAt(*game, 2),
                            Challenge::getUnlockAt(*game, 3)}),
                ElementsAre(-10, 120, -10));
    EXPECT_EQ(Challenge(nullptr, 1, 0, 4).mode, 4);

    Challenge club(game.get(), 3, 0, Challenge::MODE_3_CLUB);
    club.startAt = 100;
    club.duration = 50;
    club.runRequirements = {{R6_TICKET, 1}};
    // The start belongs to the window and its end does not: 100 + 50 = 150 already answers 2.
    // run() still accepts 150 and refuses 151.
    EXPECT_THAT((std::array{club.getState(99), club.getState(100), club.getState(149), club.getState(150)}),
                ElementsAre(0, 1, 1, 2));
    EXPECT_EQ(club.run(*game, 151, 4), RESPONSE_NOT_ALLOWED);
    EXPECT_EQ(club.run(*game, 150, 4), RESPONSE_SUCCEED);
    EXPECT_EQ(club.run(*game, 100, 4), RESPONSE_SUCCEED);
    // The two accepted runs cost a ticket each, while the refused one takes nothing.
    EXPECT_THAT((std::array{player().getResource(34), player().getResource(R6_TICKET), player().get_xp()}),
                ElementsAre(2, 8, 16));
}

TEST_F(Players, ARankingChallengeRewardsByRank) {
    Challenge ranking(nullptr, 2, Challenge::TYPE_2_RANKING, 0);
    ranking.rewards = Challenge::getRewards(ranking.type);
    // Attendees 1 and 2 tie at 50 points, and the one with the larger last value, 20, ranks
    // higher. So the order is 3, 2, 1. An id that does not attend still gets an answer.
    ranking.attendees = {{1, "", 50, 10}, {2, "", 50, 20}, {3, "", 70, 5}};
    // The coins are 1000 / rank whatever the number of attendees: with three, taking 3 / 40 / 3 of 1000 in reals
    // would come to a hair below 25.
    for (const auto& [rank, reward] :
         {std::pair(1, "59:1"), {12, "55:1"}, {40, "3:25"}, {45, "3:22"}, {60, "-1:0"}, {1000, ""}})
        EXPECT_EQ(ranking.getRewardByRank(rank).toString(), reward) << rank;
    for (const auto& [id, reward] : {std::pair(3, "59:1"), {2, "58:1"}, {1, "57:1"}, {99, "56:1"}})
        EXPECT_EQ(ranking.getRewardByAttendee(id).toString(), reward) << id;
}

TEST_F(Players, FoundingAClanCostsGems) {
    EXPECT_TRUE(game->lobby->create());
    // A player already in a clan is refused before paying: the 50 gems of a new account fall to 20
    // once, not twice.
    EXPECT_FALSE(game->lobby->create());
    EXPECT_EQ(player().get_hards(), 20);
    EXPECT_EQ(player().get_xp(), 100);
}

} // namespace
} // namespace core
