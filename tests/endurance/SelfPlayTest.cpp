/*
 * Lets two computer players fight whole battles against each other in four modes, and fails when
 * too many end in a draw, when a card's decks win too often or too rarely, or when a unit leaves
 * the field or sticks. play() steps one battle to its end and shows the field to a Marshal after
 * each step; count() then books the result under the mode and under the cards. Tallies, records
 * and faults belong to the fixture and gather over the whole run, so the expectations come once,
 * after the last battle.
 */
#include "core/Game.h"
#include "server/battle/ComputerOpponent.h"
#include "server/web/AssetCatalog.h"
#include "support/ServerTest.h"

#include <fmt/format.h>

namespace tests {
namespace {

using core::BattleField;
using server::Battle;

/// A walker on its way that does not get this far in this many steps, with nobody near to stop it, is stuck. One
/// that has an enemy in sight does not count: it aims only once, and by the rules may then wait for it in vain.
constexpr double LEAST_PROGRESS = 25;
constexpr int PATIENCE_STEPS = 320;

struct Tally {
    int battles = 0;
    int decided = 0;
    int winsOfSide0 = 0;
    int knockouts = 0;
    double seconds = 0;
};

struct CardRecord {
    int wins = 0;
    int losses = 0;
    // count() makes a record only to raise one of its two numbers, so the sum is at least 1. The
    // 1.0 forces a floating division: 3 wins and 1 loss give 0.75, not 0.
    double winRate() const { return 1.0 * wins / (wins + losses); }
};

/// Notes the units that leave the field or stick.
class Marshal {
public:
    explicit Marshal(std::vector<std::string>& faults) : faults_(faults) {}

    // Must be called once per step, since idle steps are counted in calls.
    void look(const BattleField& field) {
        if (field.state != BattleField::STATE_2_STARTED)
            return;
        for (const core::Unit& unit : field.units.values()) {
            // Written as a negation so that a NaN coordinate, which fails every comparison, is
            // reported too.
            if (!(unit.x >= 0 && unit.x <= BattleField::WIDTH && unit.y >= 0 && unit.y <= BattleField::HEIGHT))
                report(unit, "left the field");
            Track& track = tracks_[unit.id];
            // Measured from the last mark, not from the last step: a unit that gains 0.1 a step
            // passes 25 after some 250 steps and gets a new mark in time. One that walks in a
            // small circle does not.
            const bool progressed = std::hypot(unit.x - track.at.x, unit.y - track.at.y) >= LEAST_PROGRESS;
            if (progressed || unit.targetIndex == core::Unit::ENEMY_TARGET || unit.card->speed <= 0)
                track = {{unit.x, unit.y}};
            else if (++track.idleSteps >= PATIENCE_STEPS && !touchesAUnit(unit))
                report(unit, "is stuck");
        }
    }

private:
    struct Track {
        core::Point2 at;
        int idleSteps = 0;
    };

    // The gap runs from edge to edge: centres 100 apart with sizes 50 and 48 leave 2, which counts
    // as touching. The unit itself is left out, as its gap to itself would be negative.
    static bool touchesAUnit(const core::Unit& unit) {
        return std::ranges::any_of(unit.battleField->units.values(), [&](const core::Unit& other) {
            const double gap = std::hypot(unit.x - other.x, unit.y - other.y) - unit.card->sizeH - other.card->sizeH;
            return &other != &unit && gap < 5;
        });
    }

    // Reports a unit once, by its first fault; otherwise a stuck one would add a line at each
    // further step. Ids are remembered per Marshal, and each battle has its own.
    void report(const core::Unit& unit, std::string_view what) {
        if (reported_.insert(unit.id).second)
            faults_.push_back(fmt::format("mode {}: card {} of side {} {} at ({:.0f}, {:.0f})",
                                          unit.battleField->field->mode, unit.card->type, unit.side, what, unit.x,
                                          unit.y));
    }

    std::vector<std::string>& faults_;
    std::map<int, Track> tracks_;
    std::set<int> reported_;
};

class SelfPlay : public ServerTest {
protected:
    /// A random deck of all cards, all of level 1. With so many wins nobody's units are weakened.
    static server::Contestant contestant() {
        auto side = server::Contestant::computerAgainst({.point = 5000, .deck = {{101, 1}}});
        side.wins = 100;
        return side;
    }

    void play(int mode) {
        Battle::Listener nobody;
        Battle battle({.sides = {contestant(), contestant()},
                       .mode = mode,
                       .map = LocalServer::assets().read(fmt::format("map-{}.json", mode)),
                       .nowMillis = clock.unixMillis()},
                      nobody);
        server::ComputerOpponent players[] = {{battle, 0}, {battle, 1}};
        Marshal marshal(faults);
        // Both players think about the field as the step has left it, and the Marshal looks last.
        while (!battle.isOver()) {
            battle.step();
            for (auto& player : players)
                player.think();
            marshal.look(battle.field());
        }
        count(battle, tallies[mode]);
    }

    void count(const Battle& battle, Tally& tally) {
        const auto [score0, score1] = battle.scores();
        ++tally.battles;
        tally.seconds += battle.field().getDuration();
        // A draw counts as a battle and adds its seconds, but leaves the card records alone.
        if (score0 == score1)
            return;
        ++tally.decided;
        tally.winsOfSide0 += score0 > score1;
        tally.knockouts += std::max(score0, score1) == server::Referee::WINNING_SCORE;
        const int winner = score0 > score1 ? 0 : 1;
        // A card in both hands gets a win and a loss from the same battle, which pulls its rate
        // towards one half.
        for (const int side : {0, 1})
            for (const int type : battle.hand(side).order())
                ++(side == winner ? cards[type].wins : cards[type].losses);
    }

    void printReport() const {
        for (const auto& [mode, tally] : tallies)
            fmt::print("mode {}: {} of {} decided, {} for side 0, {} with three stars, {:.0f} s on average\n", mode,
                       tally.decided, tally.battles, tally.winsOfSide0, tally.knockouts, tally.seconds / tally.battles);
        for (const auto& [type, record] : cards)
            fmt::print("card {}: its decks won {:.0f}% of {}\n", type, 100 * record.winRate(),
                       record.wins + record.losses);
    }

    std::map<int, Tally> tallies;
    std::map<int, CardRecord> cards;
    std::vector<std::string> faults;
};

// For balancing, QORIN_BATTLES=500 plays that many in each mode and prints the figures.
TEST_F(SelfPlay, BattlesAreDecidedAndNoCardOrWallSpoilsThem) {
    const char* asked = std::getenv("QORIN_BATTLES");
    // Without the variable 15 battles are played in each mode, 60 in all.
    const int battlesPerMode = asked ? std::atoi(asked) : 15;
    for (int mode = 0; mode < 4; ++mode)
        for (int battle = 0; battle < battlesPerMode; ++battle)
            play(mode);
    if (asked)
        printReport();

    // Comparing the joined text makes a failure print the whole list of faults, one to a line.
    EXPECT_EQ(fmt::to_string(fmt::join(faults, "\n")), "");
    // Of 15 battles at least 11 must be decided, as 0.7 * 15 is 10.5.
    for (const auto& [mode, tally] : tallies)
        EXPECT_GT(tally.decided, 0.7 * tally.battles) << "mode " << mode;
    // A rate from 0.2 to 0.8 passes. A card that was in no decided battle has no record here.
    for (const auto& [type, record] : cards)
        EXPECT_NEAR(record.winRate(), 0.5, 0.3) << "card " << type;
}

} // namespace
} // namespace tests
