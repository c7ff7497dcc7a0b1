/*
 * Claims rewards along the league road, where they must be taken in order. Road::open starts an
 * account with its points and its last claimed step, and tapReward scrolls to a reward before
 * tapping it. A claim out of turn is stopped without a request, while one that the server refuses
 * closes the reveal. The list's rows are also checked when built late or after the window grows,
 * and the marker's height is checked without a running client.
 */
#include "client/controls/items/dashboard/LeagueItemRenderer.h"
#include "journeys/Journey.h"
#include "journeys/fixture/Finder.h"
#include "platform/runtime/Window.h"
#include "platform/toolkit/List.h"

namespace tests {
namespace {

class Road : public Journey {
protected:
    void open(int points, int claimedStep) {
        start(account().veteran().points(points).resource(R25_REWARD_STEP, claimedStep));
        tap("leaguesButton");
        advance(1.5s);
    }
    void tapReward(int step) {
        scrollTo(fmt::format("reward-{}", step));
        tap(fmt::format("reward-{}", step));
    }
};

using RoadInBoth = Bilingual<Road>;
IN_BOTH_LANGUAGES(RoadInBoth);

TEST_P(RoadInBoth, RewardsAreClaimedInTheirOrder) {
    open(70, 0);
    picture("road");
    const int coins = player().get_softs();
    tapReward(2);
    waitFor(loc("arena_reward_error"));
    EXPECT_TRUE(local.requests(SFSCommands::COLLECT_ROAD_REWARD).empty());
    advance(1.5s);

    tapReward(1);
    tapThroughReveal();
    EXPECT_TRUE(shows("reward-1 > claimed"));
    // Steps count from 1, but the second argument of findReward counts from 0, so reward-1 is (1,
    // 0) and reward-2 is (1, 1).
    EXPECT_EQ(player().get_softs(), coins + game().findReward(1, 0)->value);
    picture("road-claimed");

    tapReward(2);
    tapThroughReveal();
    EXPECT_TRUE(player().cards.exists(game().findReward(1, 1)->key));
    expectServerAgrees();
}

TEST_F(Road, ARefusedRewardWaitsForItsRowToBeBuiltAgain) {
    open(200, 1);
    tapReward(4);
    waitFor(loc("arena_reward_error"));
    advance(1.5s);
    tapReward(2);
    tapThroughReveal();
    // Its row was not built again: the refused button no longer listens.
    tapReward(4);
    advance(1s);
    EXPECT_EQ(local.requests(SFSCommands::COLLECT_ROAD_REWARD).size(), 1);
    EXPECT_EQ(player().getResource(R25_REWARD_STEP), 2);

    tap("back");
    tap("leaguesButton");
    advance(1.5s);
    // The new row listens again, and the step goes from 2 to 4 because 3 is a challenge with
    // nothing to claim.
    tapReward(4);
    tapThroughReveal();
    EXPECT_EQ(player().getResource(R25_REWARD_STEP), 4);
}

TEST_P(RoadInBoth, AChallengeIsPassedOverAndABookIsOpened) {
    open(200, 2);
    picture("road-second-league");
    for (const int step : {4, 5}) {
        tapReward(step);
        tapThroughReveal();
    }
    expectServerAgrees();
    restart();
    EXPECT_EQ(player().getResource(R25_REWARD_STEP), 5);
}

TEST_F(Road, OverlappingClaimsAreCreditedAfterTheScreenHasGone) {
    open(70, 0);
    scrollTo("reward-1");
    local.faults.latency = 1.4s;
    for (const int step : {1, 2}) {
        tapReward(step);
        pressBack();
    }
    tap("back");
    // The card of reward-2 is not there yet, so the screen was left with a claim still open.
    EXPECT_FALSE(player().cards.exists(game().findReward(1, 1)->key));
    expectServerAgrees();
    EXPECT_EQ(player().getResource(R25_REWARD_STEP), 2);
}

TEST_F(Road, ARefusalByTheServerClosesTheReveal) {
    open(70, 0);
    // Only the server's step moves to 1, so the client, still at 0, offers a reward that the
    // server counts as taken.
    local.edit(player().id, [](server::Account& account) { account.player().resources.set(R25_REWARD_STEP, 1); });
    tapReward(1);
    waitFor(loc("reward_refused"));
    reach("back");
}

TEST_F(Road, AChallengeThatTheLoginDidNotBringIsLeftOut) {
    start(account().veteran().points(200));
    // Removed before the road is built; the rows beyond the gap must still be laid out.
    player().challenges.remove(2);
    tap("leaguesButton");
    advance(1.5s);
    scrollTo("reward-7");
    EXPECT_TRUE(shows(StrUtils::getNumber(380)));
    EXPECT_FALSE(shows("challenge-2"));
}

TEST_P(RoadInBoth, FarLeaguesAreBuiltLater) {
    open(4800, 34);
    picture("road-top");
    advance(1s);
    scrollTo("reward-25");
    EXPECT_TRUE(shows("reward-25 > claimed"));
}

TEST_F(Road, EveryRowInViewIsDrawnAfterTheWindowHasGrown) {
    Window::fit(stage, 540, 960);
    open(4800, 34);
    Window::fit(stage, 540, 1200);
    advance(2s);
    // A box of the list kept from before would cut the track short of the grown window's bottom.
    for (int step = 0; step < 8; ++step) {
        drag({540, 1200}, {540, 1100});
        advance(0.3s);
        const auto rows = allOf<LeagueItemRenderer>(stage);
        // Without rows the loop below would pass and check nothing.
        ASSERT_FALSE(rows.empty());
        for (const auto& row : rows) {
            const Rect view = row->owner()->boundsOnStage();
            const Rect box = row->boundsOnStage();
            // Only heights count: in a view from 0 to 1200, a row from 1100 to 1500 is in view and
            // one starting at 1200 is not.
            const bool inView = box.y < view.bottom() && box.bottom() > view.y;
            EXPECT_TRUE(!inView || row->isVisible())
                << "a row at " << box.y << " in " << view.y << ".." << view.bottom();
        }
    }
}

TEST(RoadMarker, LiesBetweenTheEvenlySpacedRewards) {
    const auto heightAt = [](std::string_view rewards, int points) {
        return LeagueItemRenderer::markerHeight(core::Arena(nullptr, 1, 100, 400, 0, rewards), points);
    };
    // Three rewards split the height of 1800 evenly, at 1200, 600 and 0, whatever their points. At
    // 110 the marker is halfway from the start at 100 to the reward at 120, hence 1500; past the
    // last reward it stays at 0.
    const std::string_view three = "120:3:1,200:3:1,300:3:1";
    EXPECT_EQ(heightAt(three, 100), 1800);
    EXPECT_EQ(heightAt(three, 110), 1500);
    EXPECT_EQ(heightAt(three, 200), 600);
    EXPECT_EQ(heightAt(three, 350), 0);
    // Two rewards lie 900 apart, and the first is reached at the league's starting 100 points.
    EXPECT_EQ(heightAt("100:3:1,400:3:1", 100), 900);
    // Without rewards, 250 points lie halfway from 100 to 400, and 900 is half the height.
    EXPECT_EQ(heightAt("", 250), 900);
}

} // namespace
} // namespace tests
