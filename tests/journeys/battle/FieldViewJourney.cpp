/*
 * Drives a live battle on the client, pushes handmade server messages into it and reads the
 * battlefield's layers to check how units are drawn, moved, tinted and cleared away. The fixture's
 * constructor brings the battle to the point where the hand is there. From then on summon delivers
 * unit records and moves the clock on, and after that a test can look up a unit or its body by id.
 * Tests step the clock in small amounts, so hits and entries can be checked to the millisecond.
 * The last two tests need no battle: one builds a map from JSON, the other reads art rules.
 */
#include "client/controls/sliders/battle/HealthBarDetailed.h"
#include "client/managers/TimeManager.h"
#include "client/models/AppModel.h"
#include "client/views/ArtRules.h"
#include "client/views/BattleFieldView.h"
#include "client/views/MapBuilder.h"
#include "client/views/units/UnitView.h"
#include "client/views/units/elements/ImageElement.h"
#include "client/views/units/elements/UnitBody.h"
#include "journeys/BattleJourney.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tests {
namespace {

using nlohmann::json;
using testing::ElementsAre;

/// A battle against somebody who does nothing, into which the test puts units that the server does not know.
class FieldView : public BattleJourney {
protected:
    // The fault for BATTLE_UNIT_CHANGE is set last, once the hand has come, so the battle's start
    // runs without it. It matters afterwards, because the server has no record of the units that
    // the tests summon.
    FieldView() {
        start();
        tap("battleButton");
        advance(1s);
        join().ask(SFSCommands::BATTLE_START, {{"index", 0}, {"friendlyMode", 0}});
        waitForHand();
        local.faults.lostReplies.emplace(SFSCommands::BATTLE_UNIT_CHANGE);
    }

    static BattleFieldView& view() { return *appModel().battleFieldView; }

    static ServerObject record(int id, int type, int side, double x, double y) {
        return {{"i", id}, {"t", type}, {"l", 1}, {"s", side}, {"x", x}, {"y", y}};
    }

    // The message carries the client's own clock less millisAgo, so a summon can arrive already
    // late. The 100 ms that follow let it be handled, which is why callers may fetch the units
    // straight after this returns.
    void summon(ServerArray units, double millisAgo = 0) {
        local.push(player().id, SFSCommands::BATTLE_SUMMON,
                   {{"units", std::move(units)}, {"time", timeManager().millis() - millisAgo}});
        advance(100ms);
    }

    // The layer can hold children that are no unit bodies, hence the cast on each child. A missing
    // body throws, so a test stops there with a message instead of going on with nothing.
    static UnitBody& bodyOf(int id) {
        for (const auto& child : view().unitsContainer->children())
            if (auto* body = dynamic_cast<UnitBody*>(child.get()); body && body->unit.lock()->id == id)
                return *body;
        throw std::runtime_error("The unit has no body");
    }

    // Compares textures, not names: the layer matches if it shows any one frame whose name starts
    // with the prefix. The layer must exist and be an Image, since the cast is unchecked.
    static bool showsClip(const UnitBody& body, int layer, std::string_view prefix) {
        return std::ranges::count(getTextures(prefix), static_cast<Image&>(*body.children().at(layer)).texture()) > 0;
    }
};

TEST_F(FieldView, UnitsWearTheirSideAndFaceWhatTheyShootAt) {
    const int shadows = view().shadowsContainer->numChildren();
    summon({record(6, 108, 0, 350, 740), record(7, 108, 1, 550, 740), record(8, 101, 1, 450, 400)});
    // Each new shadow lies over all that the layer held before it.
    const auto& layer = view().shadowsContainer->children();
    // The index counts from the shadows that were there before the summon, in the order of the
    // records. Shadows come from the 0 pictures for either side, and only the direction differs:
    // 000 for side 0, 180 for side 1.
    for (const auto& [index, frames] : {std::pair{0, "108/0/m_000"}, {1, "108/0/m_180"}, {2, "101/0/m_180"}}) {
        const auto& shadow = static_cast<Image&>(*layer.at(shadows + index));
        EXPECT_EQ(std::ranges::count(getTextures(frames), shadow.texture()), 1) << frames;
    }
    EXPECT_EQ(bodyOf(6).numChildren(), 1);
    EXPECT_TRUE(showsClip(bodyOf(6), 0, "108/0/m_000"));
    EXPECT_TRUE(showsClip(bodyOf(7), 0, "108/0/m_180"));
    // A 108 of side 1 wears its side as a second layer over the shared one, while one of side 0
    // has a single layer. The 101 needs no second layer, as its side is already in the first.
    EXPECT_TRUE(showsClip(bodyOf(7), 1, "108/1/m_180"));
    EXPECT_TRUE(showsClip(bodyOf(8), 0, "101/1/m_180"));

    // Unit 7 stands 200 to the right at the same height, so unit 6 shoots sideways with the 090
    // frames. A figure that faces right is the same picture mirrored, hence the negative scaleX.
    waitUntil("a shot", [&] { return field().units.get(6)->attackTime > 0; });
    EXPECT_TRUE(showsClip(bodyOf(6), 0, "108/0/s_090"));
    EXPECT_LT(bodyOf(6).scaleX(), 0);
    EXPECT_EQ(bodyOf(6).alpha(), 1);
    waitUntil("a hit", [&] { return bodyOf(7).color() != WHITE; });
    EXPECT_EQ(bodyOf(7).color(), 0xFF8888);
}

// With the first hit at 0 ms and the second at 25 ms, the tint and the squash are gone at 50 ms,
// not at 75. Side 0 is tinted 0x8888FF, where side 1 gets 0xFF8888. The squash makes scaleY 0.9 of
// the width's scale, taken without its sign because a mirrored figure has a negative scaleX.
TEST_F(FieldView, EachHitEndsItsOwnTintFiftyMillisecondsLater) {
    summon({record(6, 101, 0, 200, 1000)});
    core::Unit& unit = *field().units.get(6);
    waitUntil("a mortal unit", [&] { return unit.state >= core::Unit::STATE_2_MORTAL; });
    const UnitBody& body = bodyOf(6);
    unit.hit(0.02);
    advance(25ms);
    unit.hit(0.02);
    EXPECT_EQ(body.color(), 0x8888FF);
    EXPECT_DOUBLE_EQ(body.scaleY(), 0.9 * std::abs(body.scaleX()));
    // The first hit's moment is over, though the second came only 25 ms ago.
    advance(25ms);
    EXPECT_EQ(body.color(), WHITE);
    EXPECT_DOUBLE_EQ(body.scaleY(), std::abs(body.scaleX()));
}

TEST_F(FieldView, TurningKeepsAHitsSquash) {
    summon({record(6, 101, 0, 200, 1000)});
    auto& unit = static_cast<UnitView&>(*field().units.get(6));
    waitUntil("a mortal unit", [&] { return unit.state >= core::Unit::STATE_2_MORTAL; });
    const UnitBody& body = bodyOf(6);
    unit.hit(0.02);
    // Straight to the right: the figure turns round, and stays squashed.
    unit.estimateAngle(unit.x + 100, unit.y);
    // The turn flips the sign of scaleX, so the squash is measured against its negative. A turn
    // that reset scaleY would give the full scale here, before the 50 ms are over.
    EXPECT_LT(body.scaleX(), 0);
    EXPECT_DOUBLE_EQ(body.scaleY(), 0.9 * -body.scaleX());
    advance(50ms);
    EXPECT_DOUBLE_EQ(body.scaleY(), std::abs(body.scaleX()));
}

TEST_F(FieldView, AnEntryLandsWhereTheUnitWasSummoned) {
    // On its own base, which pushes it off while it beams down.
    summon({record(6, 101, 0, 450, 1100)});
    auto& unit = static_cast<UnitView&>(*field().units.get(6));
    const UnitBody& body = bodyOf(6);
    // The entry's delay is drawn at random, and once the body has landed, it follows the unit again.
    bool landedAside = false;
    // Looks every 25 ms for a moment when the body is exactly at the summoned height while the
    // unit has already moved away. The end of the unit's immortal time bounds the loop, so a body
    // that never lands aside fails the test instead of hanging it.
    for (; field().now < unit.immortalTime && !landedAside; advance(25ms))
        landedAside = body.y() == 1100 && std::abs(unit.y - 1100) > 1;
    EXPECT_TRUE(landedAside) << "the body at " << body.y() << ", the unit at " << unit.y;
    EXPECT_GT(std::abs(unit.y - 1100), 20);
}

TEST_F(FieldView, ALateSummonCatchesUpAndNonsenseIsSkipped) {
    // Taken before summon, which moves the clock by 100 ms. Of the four records only 9 is kept: 6
    // has side 2, 7 has type 7 and 8 lies at x 1e300.
    const double summonedAt = timeManager().millis() - 300;
    summon({record(6, 101, 2, 200, 800), record(7, 7, 0, 200, 800), record(8, 101, 0, 1e300, 800),
            record(9, 101, 0, 200, 800)},
           300);
    local.push(player().id, SFSCommands::BATTLE_NEW_ROUND, {{"winner", 5}, {"0", 1}});
    advance(25ms);
    EXPECT_THAT(field().units.keys(), ElementsAre(0, 1, 2, 3, 4, 5, 9));
    // The entry's second counts from the time in the message, not from its arrival. Sent 300 ms
    // late at clock T, the unit's summonTime is T + 700.
    EXPECT_EQ(field().units.get(9)->summonTime, summonedAt + 1000);
    EXPECT_EQ(latestBattle()->allise.score, 0);
}

TEST_F(FieldView, AWagonCrossesAtItsOwnDepth) {
    // It belongs to no unit, and the units before it in the layer must still be able to pass it.
    const auto wagon = make<ImageElement>(Weak<core::Unit>(), getTexture("201/1/base"));
    wagon->setY(850);
    // Put in at index 0, out of place on purpose: at y 850 it belongs between the two units at 700
    // and 1000. The layer must end up sorted by y, so that what stands lower is drawn over what
    // stands higher.
    view().unitsContainer->addChildAt(wagon, 0);
    summon({record(6, 101, 0, 200, 700), record(7, 101, 0, 700, 1000)});
    advance(1s);
    EXPECT_TRUE(std::ranges::is_sorted(view().unitsContainer->children(), {}, &DisplayObject::y));
}

TEST_F(FieldView, WhatTheServerHasLostDiesAndLeavesOnlyWreckage) {
    const int shadows = view().shadowsContainer->numChildren();
    const int bars = view().guiImagesContainer->numChildren();
    summon({record(6, 101, 0, 200, 1000)});
    advance(1500ms);
    // The list leaves out the summoned unit 6 and also 3, which was there from the start. Both
    // must go, so five children remain in the units' layer.
    view().updateUnits({{"keys", ServerArray{0, 1, 2, 4, 5}}});
    advance(200ms);
    EXPECT_NE(view().position(), view().center);
    EXPECT_TRUE(shows("summon-right"));

    advance(3s);
    EXPECT_EQ(view().position(), view().center);
    EXPECT_TRUE(shows("summon-right"));
    EXPECT_EQ(view().unitsContainer->numChildren(), 5);
    EXPECT_EQ(view().shadowsContainer->numChildren(), shadows);
    // The counts date from before the summon, so unit 6 has to take its own shadow and bar pieces
    // with it.
    EXPECT_EQ(view().guiImagesContainer->numChildren(), bars - 3);
}

TEST_F(FieldView, AHealthBarShowsOnlyDamage) {
    const auto bar = make<HealthBarDetailed>(view(), HealthBar::Options{.side = 0, .level = 20, .maximum = 10});
    const auto& pieces = view().guiImagesContainer->children();
    // The new bar's pieces are the last in the layer, the badge on top of the fill. Level 20 shows
    // the badge picture of level 13.
    const auto& fill = *pieces.end()[-2];
    const auto& badge = static_cast<Image&>(*pieces.back());
    EXPECT_EQ(badge.texture(), getTexture("sliders/0/level-13"));

    bar->setValue(2.5);
    advance(25ms);
    // 2.5 of 10 is a quarter, and 22.5 is a quarter of 90. A value of 11, above the maximum,
    // counts as undamaged and hides fill, badge and number.
    EXPECT_DOUBLE_EQ(fill.width(), 22.5);
    EXPECT_TRUE(badge.isVisible());
    EXPECT_TRUE(shows("1000"));
    bar->setValue(11);
    EXPECT_FALSE(fill.isVisible() || badge.isVisible() || shows("1000"));
}

using Artboard = Journey;

TEST_F(Artboard, IsDrawnAsFarAsItMakesSense) {
    start();
    const auto map = make<MapBuilder>();
    map->init(json::parse(R"({"version": "1.5", "children": [7, {"type": "artboard", "artboard": {"children": [
        {"type": "group", "visible": false, "group": {"children": [{"type": "shape", "name": "hidden"}]}},
        {"type": "text", "name": "words"},
        {"type": "shape", "name": "disc", "shape": {"type": "circle", "cx": 50, "cy": 60, "r": 10},
         "style": {"opacity": 0.25, "fill": {"type": "solid", "color": {"value": {"r": 1, "g": 2, "b": 3}}}}},
        {"type": "shape", "name": "box", "shape": {"type": "rect", "x": 5, "width": 40, "height": 30, "r": [8, 2]}},
        {"type": "shape", "name": "summon-half", "shape": {"x": 1, "y": 2, "width": 90, "height": 60},
         "transform": {"a": 1, "d": 1, "tx": 30, "ty": 40},
         "style": {"opacity": 0.2, "fill": {"type": "pattern", "pattern": {"meta": {"ux": {"uid": "poster/logo"}}}}}}]}}]})"));

    EXPECT_EQ(map->version, "1.5");
    EXPECT_FALSE(map->find("hidden") || map->find("words"));
    EXPECT_EQ(map->find("disc")->alpha(), 0.25);
    EXPECT_NEAR(map->find("disc")->boundsInParent().center().x, 50, 0.5);
    EXPECT_NEAR(map->find("box")->boundsInParent().right(), 45, 0.5);
    const auto shade = map->find("summon-half");
    // Only the transform's 30 and 40 place the shade; the shape's own x 1 and y 2 are not added,
    // or it would start at 31 and 42.
    EXPECT_EQ(shade->boundsInParent(), (Rect{30, 40, 90, 60}));

    // A shade is first shown from the map's own opacity.
    EXPECT_FALSE(shade->isVisible());
    EXPECT_EQ(shade->alpha(), 0.2);
    map->setSummonAreaEnable(true, core::BattleField::SUMMON_AREA_HALF);
    EXPECT_TRUE(shade->isVisible());
    advance(300ms);
    EXPECT_EQ(shade->alpha(), 0.5);
    // The half shade vanishes at once when the other area is asked for, with no time given to
    // fade.
    map->setSummonAreaEnable(true, core::BattleField::SUMMON_AREA_BOTH);
    EXPECT_FALSE(shade->isVisible());
}

TEST(ArtRules, TakeTheLastEntryOfATypeAndNoSoundFromOutsideTheAssets) {
    const ArtRules rules(json::parse(R"({"units": [{"id": 101, "die": "old", "hit": "old"}, 5,
        {"id": 101, "die": "poof", "y": 12, "dieSFX": ["thud", "../../secret", "/etc/sound", 3]}]})"));
    EXPECT_EQ(rules.get(101, ArtRules::DIE), "poof");
    // The last entry replaces the earlier one whole instead of being merged with it, so the old
    // "hit" is gone. Of the sounds, the two paths that lead out and the number are dropped, and an
    // unknown id gives an empty list.
    EXPECT_EQ(rules.get(101, ArtRules::HIT), "");
    EXPECT_EQ(rules.getInt(101, ArtRules::PIVOT_Y), 12);
    EXPECT_THAT(rules.getArray(101, ArtRules::DIE_SFX), ElementsAre("thud"));
    EXPECT_THAT(rules.getArray(999, ArtRules::DIE_SFX), ElementsAre());
}

} // namespace
} // namespace tests
