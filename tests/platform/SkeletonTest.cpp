/*
 * Loads a small skeleton and its atlas through an AssetManager and compares poses, events and
 * reports with numbers that can be worked out by hand. The fixture writes the files to disk and
 * hands back a factory, from which the tests build armatures. Time passes through advance() in
 * frames of 25 ms, so an event's moment is known to the frame. Events gather in heard and reported
 * names in missing; a test that looks twice empties the list in between.
 */
#include "TemporaryFolder.h"
#include "platform/StageTest.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/MissingAssets.h"
#include "platform/audio/SilentAudio.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Worker.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <fmt/format.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The region's 8 by 4 pixels at density 2 make a texture of 4 by 2 units.
constexpr std::string_view ATLAS = R"({"regions": {"glove": {"box": [0, 0, 8, 4], "density": 2}}})";
constexpr std::string_view SKELETON = R"({"armatures": {"arm": {
    "bones": [{"name": "upper", "pivot": [10, 0]}, {"name": "lower", "parent": "upper", "pivot": [20, 0]}],
    "slots": [{"name": "hand", "bone": "lower", "display": "glove", "box": [20, -5, 20, 10]}],
    "animations": {
        "swing": {"duration": 1, "playTimes": 2,
            "tracks": [{"bone": "upper", "channel": "rotation", "keys": [[0, 0], [0.5, 0], [1, 90]]},
                       {"bone": "lower", "channel": "x", "keys": [[0, 0], [0.5, 80, "in"]]}],
            "cues": [{"time": 0, "name": "whoosh", "sound": true}, {"time": 1, "name": "loops", "ints": [3]}]},
        "fade": {"duration": 0.01, "tracks": [{"bone": "upper", "channel": "alpha", "keys": [[0, 0]]}]}}}}})";

class Skeleton : public tests::StageTest {
protected:
    // The installed handler captures this fixture, so the earlier one must be back before the
    // members go.
    ~Skeleton() override { setMissingAssetHandler(previous); }

    SkeletonFactory load(std::string_view skeleton = SKELETON, std::string_view atlas = ATLAS) {
        const tests::TemporaryFolder folder;
        // The manager and the folder end with this call, while the factory is used after it.
        AssetManager assets({.storage = folder.path()}, worker, audio);
        EXPECT_TRUE(writeFile(folder / "a_ske.json", skeleton));
        EXPECT_TRUE(writeFile(folder / "a_tex.json", atlas));
        Bitmap(8, 8).savePng(folder / "a_tex.png");
        for (const std::string file : {"a_ske.json", "a_tex.json", "a_tex.png"})
            assets.enqueue("app-storage:/" + file);
        assets.loadQueue(stage, [](const auto&) {});
        advance(25ms);
        return {assets, "a"};
    }

    Ref<Armature> watched(Ref<Armature> armature) {
        for (const auto type :
             {Event::COMPLETE, ArmatureEvent::LOOP_COMPLETE, ArmatureEvent::FRAME_EVENT, ArmatureEvent::SOUND_EVENT})
            armature->on(type, &stage, [this](ArmatureEvent& event) {
                heard.push_back(fmt::format("{} {}", event.type(), event.name.empty() ? event.animation : event.name));
            });
        stage.addChild(armature);
        return armature;
    }

    SilentAudio audio;
    InlineWorker worker{scheduler};
    std::vector<std::string> heard;
    std::vector<std::string> missing;
    MissingAssetHandler previous = setMissingAssetHandler([this](auto, auto name) { missing.emplace_back(name); });
};

TEST_F(Skeleton, PosesBonesAroundTheirPivotsAndFitsReplacedPictures) {
    const SkeletonFactory factory = load();
    EXPECT_EQ(factory.getTexture("glove").size(), (Size{4, 2}));
    const auto arm = factory.buildArmatureDisplay("arm");
    arm->stopAt("swing", 0.25);
    // The "in" track is halfway to its key at 0.5 and eases by the cube: 80 * 0.5^3 = 10, which
    // moves the box from x 20 to 30.
    EXPECT_EQ(arm->slotBounds("hand"), (Rect{30, -5, 20, 10}));

    arm->replaceDisplay("hand", Texture(Bitmap(64, 64)));
    arm->stopAt("swing", 1);
    // The lower bone holds its last key, 80, so the box's centre is at (110, 0) before the upper
    // bone turns it by 90 degrees around (10, 0), to (10, 100). The box's width of 20 becomes its
    // height, whatever the new picture's size.
    EXPECT_NEAR(arm->slotBounds("hand").center().x, 10, 1e-9);
    EXPECT_NEAR(arm->slotBounds("hand").center().y, 100, 1e-9);
    EXPECT_NEAR(arm->slotBounds("hand").height, 20, 1e-9);

    arm->stopAt("fade", 0);
    EXPECT_EQ(arm->slotBounds("hand"), (Rect{20, -5, 20, 10})) << "what has no track returns to rest";
    EXPECT_TRUE(arm->localBounds().isEmpty()) << "alpha is inherited";
}

TEST_F(Skeleton, PlaysItsRunsWithTheirCuesAtItsTimeScale) {
    const auto arm = watched(load().buildArmatureDisplay("arm"));
    arm->setTimeScale(0.5);
    arm->play("swing");
    EXPECT_THAT(heard, IsEmpty());
    // Two runs of 1 s at half speed take 4 s; this stops one frame short.
    advance(3975ms);
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("soundEvent whoosh", "frameEvent loops", "loopComplete swing", "soundEvent whoosh"));
    advance(25ms);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("frameEvent loops", "loopComplete swing", "complete swing"));
    EXPECT_FALSE(arm->isPlaying());

    // Starting at 0.5 s passes over the cue at 0, and the half second left takes 1 s at this
    // speed.
    arm->play("swing", 1, 0.5s);
    advance(1s);
    EXPECT_THAT(heard, ElementsAre("frameEvent loops", "loopComplete swing", "complete swing"));
}

TEST_F(Skeleton, AHandlerMayRestartOrDisposeTheArmature) {
    Armature& arm = *watched(load().buildArmatureDisplay("arm"));
    // The cue's ints ask for three runs of "fade". The restart also ends "swing" before its
    // loopComplete is heard.
    arm.once(ArmatureEvent::FRAME_EVENT, &stage, [&](ArmatureEvent& event) { arm.play("fade", event.ints.at(0)); });
    // A run of "fade" lasts 10 ms, so a single frame can complete two. After the disposal neither
    // the third run nor a "complete" may be heard.
    arm.on(ArmatureEvent::LOOP_COMPLETE, &stage, [&](ArmatureEvent& event) {
        if (event.completedRuns == 2)
            arm.dispose();
    });
    arm.play("swing", 1);
    advance(2s);
    EXPECT_THAT(heard, ElementsAre("soundEvent whoosh", "frameEvent loops", "loopComplete fade", "loopComplete fade"));
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(Skeleton, WhatIsMissingIsReportedAndStillCompletes) {
    const auto ghost = watched(load().buildArmatureDisplay("ghost"));
    // An unknown animation ends after one run even when it should be endless, so whoever waits for
    // COMPLETE still gets it.
    ghost->play("boo", Armature::ENDLESS);
    ghost->replaceDisplay("sheet", {});
    advance(1s);
    EXPECT_THAT(heard, ElementsAre("loopComplete boo", "complete boo"));
    EXPECT_THAT(missing, ElementsAre("ghost", "boo", "sheet"));
}

TEST_F(Skeleton, MalformedFilesAreReportedByName) {
    // In turn: a bone that is its own parent, a box of one number, a track without keys, keys that
    // go back in time, and a duration of zero.
    const std::pair<std::string_view, std::string_view> faults[] = {{R"("parent": "upper")", R"("parent": "lower")"},
                                                                    {"[20, -5, 20, 10]", "[20]"},
                                                                    {"[[0, 0]]", "[]"},
                                                                    {"[0.5, 0], [1, 90]", "[1, 0], [0.5, 90]"},
                                                                    {"0.01", "0"}};
    for (const auto& [good, bad] : faults) {
        std::string text(SKELETON);
        // Each piece must stand in SKELETON exactly as written, or find() gives npos and replace()
        // throws.
        EXPECT_TRUE(load(text.replace(text.find(good), good.size(), bad)).isEmpty()) << bad;
        EXPECT_THAT(std::exchange(missing, {}), ElementsAre(HasSubstr("a_ske"))) << bad;
    }
    // From x 4 a region 8 wide ends at 12, beyond the picture's 8 pixels.
    EXPECT_TRUE(load(SKELETON, R"({"regions": {"glove": {"box": [4, 0, 8, 4]}}})").isEmpty());
    EXPECT_THAT(missing, ElementsAre(HasSubstr("a_tex")));
}

} // namespace
} // namespace platform
