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
        Snapshot& snapshot = history_[server.now];
        for (const core::Unit& unit : server.units.values())
            if (!unit.disposed())
                snapshot[unit.id] = {unit.x, unit.y};

        auto then = history_.upper_bound(client.now);
        if (then == history_.begin())
            return;
        --then;
        for (const core::Unit& unit : client.units.values()) {
            const auto found = then->second.find(unit.id);
            if (found == then->second.end() && !unit.disposed())
                longestStay = std::max(longestStay, stays_[unit.id] += core::BattleField::DELTA_TIME);
            else if (!unit.disposed() && unit.card->speed > 0)
                drifts_.push_back(std::hypot(unit.x - found->second.x, unit.y - found->second.y));
        }
        for (const auto& [id, place] : then->second)
            if (const core::Unit* unit = client.units.get(id); unit && !unit->disposed())
                seen_.insert(id);
            else if (seen_.contains(id))
                longestAbsence = std::max(longestAbsence, absences_[id] += core::BattleField::DELTA_TIME);
        history_.erase(history_.begin(), then);
    }

    /// In field units, over all walking units and steps.
    double percentile(int percent) {
        std::ranges::sort(drifts_);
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

class Latency : public BattleJourney, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, Latency, testing::Values(0, 100, 300), testing::PrintToStringParamName());

TEST_P(Latency, TheClientEndsAsTheServerDoes) {
    start();
    local.faults.latency = std::chrono::milliseconds(GetParam());
    tap("battleButton");
    waitForHand();

    DriftGauge gauge;
    base::Random jitter(1);
    gauge.every(25ms, [&] {
        // No real line is steady.
        local.faults.latency = std::chrono::milliseconds(GetParam() + jitter.below(20));
        if (!local.server().area<server::BattleArea>().running().empty())
            gauge.sample(serverBattle().field(), field());
    });
    const int wins = player().get_battleswins();
    fight();
    gauge.dispose();

    const BattleData& battle = *latestBattle();
    EXPECT_EQ(local.playerOf(player().id).get_battleswins() > wins, battle.allise.score > battle.axis.score);
    EXPECT_EQ(local.playerOf(player().id).getResource(R17_STARS), battle.allise.score);
    leaveBattle();
    advance(5s);
    expectServerAgrees();

    EXPECT_LE(gauge.longestStay, 100);
    EXPECT_EQ(gauge.longestAbsence, 0);
    EXPECT_EQ(gauge.percentile(100), 0);
    fmt::print("Drift in field units: median {:.1f}, 95 % {:.1f}, most {:.1f}. A unit outlived the server's by at most "
               "{} ms and died at most {} ms early.\n",
               gauge.percentile(50), gauge.percentile(95), gauge.percentile(100), gauge.longestStay,
               gauge.longestAbsence);
}

} // namespace
} // namespace tests
