/*
 * Fights whole battles over a line with 0, 100 or 300 ms of latency and measures how far the
 * client's field strays from the server's. A repeating timer hands both fields to a gauge, which
 * keeps the server's past positions until the client's clock has reached them. Each test sets the
 * latency, waits for the hand, starts measuring and fights to the end; the limits are checked
 * after that, when sampling has stopped.
 */
#include "base/Random.h"
#include "journeys/BattleJourney.h"
#include "server/Server.h"
#include "server/battle/BattleArea.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

/// Compares the client's field with the server's as it was at the same moment of the battle, at every step.
class DriftGauge : public base::Object {
public:
    void sample(const core::BattleField& server, const core::BattleField& client) {
        // The client may lag behind the server, so positions are stored under the server's clock
        // and looked up by the client's.
        Snapshot& snapshot = history_[server.now];
        for (const core::Unit& unit : server.units.values())
            if (!unit.disposed())
                snapshot[unit.id] = {unit.x, unit.y};

        // With snapshots at 100, 125 and 150 and a client at 130, this finds 150 and the step back
        // gives 125, the latest not after the client's time. A client earlier than all snapshots
        // has nothing to be compared with.
        auto then = history_.upper_bound(client.now);
        if (then == history_.begin())
            return;
        --then;
        for (const core::Unit& unit : client.units.values()) {
            const auto found = then->second.find(unit.id);
            // Time adds up per unit over the whole battle and is not reset. A disposed unit
            // without a server entry fails both conditions, so the second branch never reads a
            // missing entry.
            if (found == then->second.end() && !unit.disposed())
                longestStay = std::max(longestStay, stays_[unit.id] += core::BattleField::DELTA_TIME);
            else if (!unit.disposed() && unit.card->speed > 0)
                drifts_.push_back(std::hypot(unit.x - found->second.x, unit.y - found->second.y));
        }
        // An absence counts only once the client has had the unit alive, so one still on its way
        // over the line is no early death.
        for (const auto& [id, place] : then->second)
            if (const core::Unit* unit = client.units.get(id); unit && !unit->disposed())
                seen_.insert(id);
            else if (seen_.contains(id))
                longestAbsence = std::max(longestAbsence, absences_[id] += core::BattleField::DELTA_TIME);
        // The matched snapshot itself stays, as the client's next sample may still fall on it.
        history_.erase(history_.begin(), then);
    }

    /// In field units, over all walking units and steps.
    double percentile(int percent) {
        std::ranges::sort(drifts_);
        // Of 200 drifts, 95 percent picks index 199 * 95 / 100 = 189. Without a drift, at()
        // throws.
        return drifts_.at((drifts_.size() - 1) * percent / 100);
    }

    /// The most milliseconds for which the client has kept a unit that the server had lost, and the other way round.
    int longestStay = 0;
    int longestAbsence = 0;

private:
    using Snapshot = std::map<int, Point>;

    std::map<double, Snapshot> history_;
    std::map<int, int> stays_;
    std::map<int, int> absences_;
    std::set<int> seen_;
    std::vector<double> drifts_;
};

class Latency : public BattleJourney, public testing::WithParamInterface<int> {
protected:
    void setLatency(int extra = 0) { local.faults.latency = std::chrono::milliseconds(GetParam() + extra); }
    void startMeasuring() {
        // The fixed seed repeats the same jitter in each run, and mutable lets the generator
        // advance between calls.
        gauge.every(25ms, [this, jitter = base::Random(1)]() mutable {
            // No real line is steady.
            setLatency(jitter.below(20));
            if (!local.server().area<server::BattleArea>().running().empty())
                gauge.sample(serverBattle().field(), field());
        });
    }
    void fightAndReport() {
        fight();
        gauge.dispose();
        fmt::print(
            "Drift in field units: median {:.1f}, 95 % {:.1f}, most {:.1f}. A unit outlived the server's by at most "
            "{} ms and died at most {} ms early.\n",
            gauge.percentile(50), gauge.percentile(95), gauge.percentile(100), gauge.longestStay, gauge.longestAbsence);
    }

    DriftGauge gauge;
};
INSTANTIATE_TEST_SUITE_P(, Latency, testing::Values(0, 100, 300), testing::PrintToStringParamName());

TEST_P(Latency, TheClientEndsAsTheServerDoes) {
    start();
    setLatency();
    tap("battleButton");
    waitForHand();

    const int wins = player().get_battleswins();
    startMeasuring();
    fightAndReport();

    const BattleData& battle = *latestBattle();
    // A draw counts as no win: at 2 to 2 both sides of the comparison are false.
    EXPECT_EQ(local.playerOf(player().id).get_battleswins() > wins, battle.allise.score > battle.axis.score);
    EXPECT_EQ(local.playerOf(player().id).getResource(R17_STARS), battle.allise.score);
    leaveBattle();
    advance(5s);
    expectServerAgrees();

    EXPECT_LE(gauge.longestStay, 100);
    EXPECT_EQ(gauge.longestAbsence, 0);
    EXPECT_EQ(gauge.percentile(100), 0);
}

TEST_P(Latency, TheTutorialsPausesKeepTheFieldsClose) {
    start(account());
    setLatency();
    waitForHand();
    startMeasuring();
    playCard(0, {700, 760});
    // It is the server's pause that is awaited; the client learns of it later.
    waitUntil(
        "the pause", [&] { return serverBattle().field().state == core::BattleField::STATE_3_PAUSED; }, 20s);
    advance(3s);
    fightAndReport();
    EXPECT_EQ(player().get_battleswins(), 1);
    EXPECT_LE(gauge.longestStay, 500);
}

TEST_P(Latency, WhoComesBackEndsAsTheServerDoes) {
    start();
    setLatency();
    tap("battleButton");
    waitForHand();
    for (const int slot : {0, 1, 2})
        playCard(slot, {700, 700});
    local.dropConnections();
    tap(loc("reconnect_button"));
    waitFor("battle-waiting", 20s);
    waitForHand();
    // Measuring starts after the return, so the break itself is not sampled.
    startMeasuring();
    fightAndReport();
    leaveBattle();
    advance(5s);
    expectServerAgrees();
    EXPECT_LE(gauge.longestStay, 500);
}

TEST_P(Latency, TheBreaksOfATouchdownBattleLeaveNoUnitBehind) {
    start(account().veteran().tickets(10));
    setLatency();
    navigator().runBattle(1);
    waitForHand();
    startMeasuring();
    fightAndReport();
    EXPECT_LE(gauge.longestStay, 500);
}

} // namespace
} // namespace tests
