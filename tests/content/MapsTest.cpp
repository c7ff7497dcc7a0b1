/*
 * Checks the baked maps by marching troops over them in the real battle field, and by comparing
 * their obstacles, targets and pictures. A March sets up one side and the standing buildings,
 * takes troops through add() and steps the battle in arrives() until they are through, lost or
 * late. The tests run once for each mode, while the last one bakes broken maps from a temporary
 * folder and reads the errors.
 */
#include "Rules.h"
#include "content/BakeFolder.h"
#include "core/battle/BattleField.h"
#include "core/battle/Summoning.h"
#include "core/battle/units/Card.h"
#include "maps/MapJobs.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

using core::BattleField;
using core::Point2;
using core::Unit;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int TOUCHDOWN = 1;
constexpr int GOAL_LINE = 120;
constexpr int BASE = 201;
constexpr int SIDE_BUILDING = 222;
constexpr int SMALLEST_TROOP = 115;
constexpr int LARGEST_TROOP = 107;

/// The marching side and the buildings that stand: all, or all but the enemy's side buildings.
const std::vector<std::pair<int, std::vector<int>>> MARCHES{
    {0, {0, 1, 2, 3, 4, 5}}, {1, {0, 1, 2, 3, 4, 5}}, {0, {0, 1, 2, 4}}, {1, {0, 1, 3, 5}}};

std::string bakedMap(int mode, const std::string& ending) {
    return bake::readFile(tests::assetsDir() / "served/deck" / ("map-" + std::to_string(mode) + ending));
}

// Turns a point half way round the centre of the field, which is how the other side sees it.
// Turning twice gives the point back.
Point2 turned(Point2 point) {
    return {BattleField::WIDTH - point.x, BattleField::HEIGHT - point.y};
}

/// One side's troops on their way, past the buildings that still stand, which hold their fire.
class March : public BattleField {
public:
    // Sets up a started battle. The number of a building serves as its unit id, as the index of
    // its target and, by its parity, as its side: 3 is a side building of side 1. In the touchdown
    // mode no building is placed, since there the goal line is the aim.
    March(int mode, int marchingSide, const std::vector<int>& standing) {
        initialize({.game_0 = tests::newGame(),
                    .game_1 = tests::newGame(),
                    .field = std::make_unique<core::FieldData>(mode, bakedMap(mode, ".json")),
                    .side = marchingSide,
                    .now = 1000});
        state = STATE_2_STARTED;
        // The largest double lies beyond what the clock reaches, so neither moment comes while
        // troops march.
        pauseTime = resetTime = std::numeric_limits<double>::max();
        if (mode == TOUCHDOWN) {
            return;
        }
        for (const int id : standing) {
            Unit& building =
                place({.id = id, .type = id < 2 ? BASE : SIDE_BUILDING, .side = id % 2}, field->target(id));
            update(2 * DELTA_TIME);
            building.isDump = true;
        }
    }

    /// `point` is as the marching side sees it.
    void add(int type, Point2 point) {
        troops_.push_back(&place({.id = nextId_++, .type = type, .side = side}, side == 0 ? point : turned(point)));
    }

    /// Whether every troop stays on the field and in good time reaches the goal line or attacks a building.
    testing::AssertionResult arrives() {
        // Twice the time that the first troop needs for the height of the field at its own speed,
        // which leaves room for detours. At least one troop must have been added, or front() has
        // nothing to return.
        const double deadline = now + 2 * HEIGHT / troops_.front()->card->speed;
        while (!troops_.empty() && now < deadline) {
            update(DELTA_TIME);
            for (const Unit* troop : troops_) {
                if (isOffTheField(*troop)) {
                    return testing::AssertionFailure() << "left the field at " << troop->x << ", " << troop->y;
                }
            }
            // The predicate also disposes of the troops that have arrived, so a pointer leaves the
            // list in the same step as its unit, before the next update. After a success the list
            // is empty and the march can take new troops.
            std::erase_if(troops_, [this](Unit* troop) { return leaveAtTheEnd(*troop); });
        }
        if (troops_.empty()) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "stuck at " << troops_[0]->x << ", " << troops_[0]->y;
    }

private:
    Unit& place(core::SummonRecord record, Point2 point) {
        record.x = point.x;
        record.y = point.y;
        // Summoning without a delay puts the unit on the field at once, so it can be looked up by
        // its id right below. Ids must therefore be unique: buildings use 0 to 5 and troops count
        // up from 10.
        core::summonUnit(*this, record, {.noSummonTime = true, .makeUnit = [](auto placement) {
                                             return base::make<Unit>(placement);
                                         }});
        return *units.get(record.id);
    }

    /// A crowd may press a troop into a wall for a moment, but never with all of its body.
    static bool isOffTheField(const Unit& troop) {
        // The largest of the four differences is how far the troop's centre lies beyond an edge,
        // and it is negative inside the field. At x = -3 it is 3, which passes as long as sizeH is
        // 3 or more.
        return std::max({-troop.x, troop.x - WIDTH, -troop.y, troop.y - HEIGHT}) > troop.card->sizeH;
    }

    // On a touchdown map a troop has arrived at the goal line, measured from its own side;
    // elsewhere it has once its attackTime is above 0.
    bool leaveAtTheEnd(Unit& troop) const {
        const bool isThere = field->mode == TOUCHDOWN ? troop.getSideY() <= GOAL_LINE : troop.attackTime > 0;
        if (isThere) {
            troop.dispose();
        }
        return isThere;
    }

    std::vector<Unit*> troops_;
    int nextId_ = 10;
};

class Maps : public testing::TestWithParam<int> {
protected:
    Maps() {
        tests::startRules();
        core::Card::measureRadiusMax();
    }
    const int mode = GetParam();
};

TEST_P(Maps, ATroopFromAnywhereReachesTheEnemysEnd) {
    constexpr int GAP = 38;
    for (const auto& [side, standing] : MARCHES) {
        March march(mode, side, standing);
        for (const int type : {SMALLEST_TROOP, LARGEST_TROOP}) {
            // The rows start near the marching side's own edge and go past the middle, up to a
            // third of the height from the enemy's end.
            for (int y = BattleField::HEIGHT - BattleField::SUMMON_PADDING; y > BattleField::HEIGHT / 3; y -= GAP) {
                for (int x = BattleField::SUMMON_PADDING; x < BattleField::WIDTH; x += GAP) {
                    march.add(type, {1.0 * x, 1.0 * y});
                    // One march serves the whole grid, so a troop that got stuck would stand in
                    // the way of the later ones; ASSERT ends the test there.
                    ASSERT_TRUE(march.arrives()) << "side " << side << ", card " << type << " from " << x << ", " << y;
                }
            }
        }
    }
}

TEST_P(Maps, ACrowdGetsThroughAndStaysOnTheField) {
    for (const auto& [side, standing] : MARCHES) {
        for (const Point2 drop : {Point2(32, 632), Point2(330, 640), Point2(450, 700), Point2(788, 1088)}) {
            March march(mode, side, standing);
            for (int i = 0; i < 24; ++i) {
                // The 24 troops stand in rows of five, 20 apart, so they spread 80 each way from
                // the drop. Numbers 0, 8 and 16 are large, and the first of them sets the
                // deadline.
                march.add(i % 8 == 0 ? LARGEST_TROOP : SMALLEST_TROOP, {drop.x + i % 5 * 20, drop.y + i / 5 * 20});
            }
            EXPECT_TRUE(march.arrives()) << "side " << side << " from " << drop.x << ", " << drop.y;
        }
    }
}

TEST_P(Maps, BothSidesGetTheSameFieldWithTheirBuildingsInTheirLanes) {
    const core::FieldData field(mode, bakedMap(mode, ".json"));
    std::set<std::pair<long, long>> corners;
    for (const auto& obstacle : field.ground.tessels) {
        for (int i = 0; i < obstacle->shape.vertexCount; ++i) {
            // Corners are rounded to whole units so that tiny differences between floating-point
            // sums do not hide a match in the set.
            corners.emplace(std::lround(obstacle->x + obstacle->shape.getX(i)),
                            std::lround(obstacle->y + obstacle->shape.getY(i)));
        }
    }
    for (const auto& [x, y] : corners) {
        EXPECT_TRUE(corners.contains({BattleField::WIDTH - x, BattleField::HEIGHT - y})) << x << ", " << y;
    }
    // Each pair is a building of side 0 and its counterpart. A half turn swaps left and right as
    // well, so 2 answers to 5 and 4 to 3.
    for (const auto& [lower, upper] : {std::pair{0, 1}, {2, 5}, {4, 3}}) {
        EXPECT_GT(field.target(lower).y, BattleField::HEIGHT / 2);
        EXPECT_TRUE(turned(field.target(lower)).equalsPoint(field.target(upper))) << lower;
    }
    EXPECT_LT(field.target(4).x, field.target(2).x);
}

TEST_P(Maps, EveryPictureThatTheViewAsksForIsInTheAtlas) {
    const auto document = nlohmann::json::parse(bakedMap(mode, ".json"));
    const std::string atlas = bakedMap(mode, ".xml");
    std::vector<std::string> drawn;
    for (const auto& node : document.at("children").at(0).at("artboard").at("children")) {
        if (node.value("visible", true)) {
            const auto& shape = node.contains("group") ? node.at("group").at("children").at(0) : node;
            // dump() keeps the quotes around the uid, so a uid that is merely part of a longer one
            // does not match.
            EXPECT_THAT(atlas, HasSubstr(shape.at("/style/fill/pattern/meta/ux/uid"_json_pointer).dump()));
            drawn.push_back(node.at("name"));
        }
    }
    EXPECT_THAT(drawn, ElementsAre("ground", "summon-third", "summon-half", "summon-right", "summon-left", "summon-bot",
                                   "tutor-hint"));
}

INSTANTIATE_TEST_SUITE_P(Modes, Maps, testing::Range(0, 4));

using MapSources = BakeFolder;

TEST_F(MapSources, ABadMapFailsWithItsFileAndTheReason) {
    // Three targets get a map past the check for side buildings, so that the later faults come to
    // light.
    const std::string targets = R"(<circle class="target"/><circle class="target"/><circle class="target"/>)";
    for (const auto& [body, reason] : std::map<std::string, std::string>{
             {"", "both side buildings"},
             {targets + R"(<polygon class="obstacle" points="0,0 0,9 9,9"/>)", "clockwise"},
             {targets + R"(<polygon class="obstacle" points="0,0 9,0 4,2 4,9"/>)", "convex"},
             {targets + R"(<place prop="oak" at="1 2"/>)", "#oak is not defined"},
             {targets + R"(<scatter prop="oak" box="0 0 9 9"/>)", "needs a gap"},
         }) {
        source("maps/map-7.svg", R"(<svg viewBox="0 0 9 9">)" + body + "</svg>");
        EXPECT_THAT(run(bake::mapJobs(content())).errors,
                    ElementsAre(AllOf(HasSubstr("map-7.svg"), HasSubstr(reason))));
    }
}

} // namespace
