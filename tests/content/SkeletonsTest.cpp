/*
 * Plays the baked skeletons in the real runtime and checks their cues, bounds and textures, then
 * bakes small figures from text and checks the keys and errors. The first fixture loads a pack
 * through the asset manager and steps the stage's time until an animation ends, and a missing
 * asset fails the test. The second one needs no stage: it writes a figure, bakes it and reads the
 * JSON.
 */
#include "BakeFolder.h"
#include "Paths.h"
#include "platform/StageTest.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/MissingAssets.h"
#include "platform/audio/SilentAudio.h"
#include "platform/runtime/Worker.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "skeletons/SkeletonJobs.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The baked skeletons, played by the real runtime.
class Skeletons : public tests::StageTest {
protected:
    // The handler is global, so the one found at the start is put back for the tests that follow.
    ~Skeletons() override { setMissingAssetHandler(previous); }

    SkeletonFactory load(const std::string& name) {
        for (const char* ending : {"_ske.json", "_tex.json", "_tex.atf"})
            assets.enqueue("app-storage:/" + name + ending);
        assets.loadQueue(stage, [](const auto& errors) { EXPECT_THAT(errors, IsEmpty()); });
        // Time has to pass for the queue to be worked off, and the factory is made only after
        // that.
        advance(25ms);
        return {assets, name};
    }

    /// Plays an animation to its end and answers the names of its cues.
    std::vector<std::string> cuesOf(Armature& armature, std::string_view animation) {
        std::vector<std::string> cues;
        // Declared after the list, the listener is destroyed before it, so the handlers are tied
        // to something that does not outlive what they write to.
        base::Object listener;
        for (const auto type : {ArmatureEvent::SOUND_EVENT, ArmatureEvent::FRAME_EVENT})
            armature.on(type, &listener, [&](ArmatureEvent& event) {
                // A sound cue must have its file on the shelf. "reward-shown" is the exception: it
                // comes as a sound event but is only a signal.
                const bool isPlayed = event.type() == ArmatureEvent::SOUND_EVENT && event.name != "reward-shown";
                EXPECT_TRUE(!isPlayed || exists(shelf / (event.name + ".mp3"))) << event.name;
                cues.push_back(event.name);
            });
        // It is played a single time, since the loop below ends only when the armature stops.
        armature.play(animation, 1);
        while (armature.isPlaying())
            advance(25ms);
        return cues;
    }

    // Members are built in this order, and the asset manager takes the shelf, the worker and the
    // audio, so it has to come after them.
    const std::filesystem::path shelf = tests::assetsDir() / "served/initial";
    SilentAudio audio;
    InlineWorker worker{scheduler};
    AssetManager assets{{.storage = shelf}, worker, audio};
    MissingAssetHandler previous = setMissingAssetHandler([](auto, auto name) { ADD_FAILURE() << "no " << name; });
};

TEST_F(Skeletons, EveryBookThrowsItsCardToWhereTheOverlayShowsIt) {
    const SkeletonFactory packs = load("packs");
    for (int type = 50; type <= 59; ++type) {
        SCOPED_TRACE(type);
        const auto book = packs.buildArmatureDisplay(std::to_string(type));
        EXPECT_THAT(cuesOf(*book, "appear"), Not(IsEmpty())) << "the details popup waits for a sound";
        const Rect atRest = book->localBounds();
        EXPECT_THAT(cuesOf(*book, "wait"), IsEmpty());
        // Opening must begin where waiting leaves off, so the top edge may move by at most 1.
        book->stopAt("open", 0);
        EXPECT_NEAR(book->localBounds().y, atRest.y, 1) << "the first frame hides the card";

        book->replaceDisplay("back", packs.getTexture("cards/back-" + std::to_string(type % 3)));
        book->replaceDisplay("frame", packs.getTexture("cards/frame-" + std::to_string(type % 3)));
        EXPECT_THAT(cuesOf(*book, "open"), Contains("reward-shown").Times(1));
        // The frame is 164 by 236 and centred on -96, -290, so its corner lies 82 to the left of
        // that and 118 above.
        EXPECT_EQ(book->slotBounds("frame"), (Rect{-96 - 82, -290 - 118, 164, 236}));
        EXPECT_TRUE(book->slotBounds("frame").encloses(book->slotBounds("template")));
        // Its cues are not compared, but playing it still checks that its sounds and pictures
        // exist.
        cuesOf(*book, "hide");
    }
    EXPECT_THAT(cuesOf(*packs.buildArmatureDisplay("collect"), "open"), Contains("scoreboard-0").Times(1));
    EXPECT_THAT(cuesOf(*packs.buildArmatureDisplay("shine"), "rotate"), IsEmpty());
}

TEST_F(Skeletons, TheGuideComesFromBelowTheStageAndStaysUnderHisBubble) {
    const auto guide = load("characters").buildArmatureDisplay("103");
    for (const auto& [animation, progress] : {std::pair{"appear", 0}, {"disappear", 1}}) {
        guide->stopAt(animation, progress);
        // Y grows downwards, so at the start of "appear" and at the end of "disappear" less than
        // 30 of him rises above his origin, against about 650 when idle.
        EXPECT_GT(guide->localBounds().y, -30) << animation;
    }
    guide->stopAt("idle", 0);
    EXPECT_NEAR(guide->localBounds().y, -650, 50);
}

TEST_F(Skeletons, EachEmoteShowsAloneAndSaysHowItRepeats) {
    const SkeletonFactory emotes = load("emotes");
    const auto emote = emotes.buildArmatureDisplay("emote");
    for (const std::string id : {"0", "1", "2", "3", "4"}) {
        EXPECT_NEAR(emotes.getTexture("0" + id + "-00").width(), 230, 1);
        EXPECT_THAT(cuesOf(*emote, "st-" + id), ElementsAre("loops"));
        // The slots of all the emotes are children of one armature, so an emote shows alone when
        // fewer than a third of them are visible.
        const auto shown = std::ranges::count_if(emote->children(), [](auto& slot) { return slot->alpha() > 0; });
        EXPECT_LT(shown, emote->numChildren() / 3);
    }
}

class SkeletonSources : public BakeFolder {
protected:
    // Bone b hangs on a, which is moved by 10, and the slot sits in b. The animation lasts one
    // second, which is what the delays, loops and late sounds are measured against.
    bake::BakeReport bakeFigure(const std::string& slot, const std::string& motion) const {
        source("skeletons/toy/top.xml", R"(<figure armature="top"><bone name="a" at="10 0"><bone name="b">)" + slot +
                                            R"(</bone></bone><animation name="spin" duration="1">)" + motion +
                                            "</animation></figure>");
        return run(bake::skeletonJobs(content()));
    }

    const std::string dot = R"(<slot><circle r="8"/></slot>)";
};

TEST_F(SkeletonSources, LoopsDelaysAndStepsBecomePlainKeys) {
    bakeFigure(dot, "b+.25 x 0:0 .5:40 linear loop # drifts\n a alpha 0:1 .5:0 step");
    const auto top = nlohmann::json::parse(output("served/initial/toy_ske.json"))["armatures"]["top"];
    const auto keys = [&](int track) {
        std::vector<std::pair<double, double>> pairs;
        for (const auto& key : top["animations"]["spin"]["tracks"][track]["keys"])
            pairs.emplace_back(key[0], key[1]);
        return pairs;
    };
    using Keys = decltype(keys(0));
    // The loop is 0.5 long and delayed by 0.25, so its rounds start at -0.25, 0.25 and 0.75 and
    // cover the whole second. Where one ends and the next begins there are two keys at the same
    // time, 40 and then 0.
    EXPECT_EQ(keys(0), (Keys{{-0.25, 0}, {0.25, 40}, {0.25, 0}, {0.75, 40}, {0.75, 0}, {1.25, 40}}));
    // A step holds its value until the next key, so 1 is repeated at 0.5 just before the 0.
    EXPECT_EQ(keys(1), (Keys{{0, 1}, {0.5, 1}, {0.5, 0}}));
    // The circle reaches from 2 to 18 across and from -8 to 8 down; the box adds 4 on every side.
    EXPECT_EQ(top["slots"][0]["box"], (nlohmann::json{-2, -12, 24, 24}));
}

TEST_F(SkeletonSources, AFaultNamesItsFileAndReason) {
    // Each case is a slot, a motion and a part of the expected reason. ElementsAre also demands
    // that the fault gives exactly one error.
    const std::array<std::string, 3> faults[] = {
        {dot, "c x 0:0", "unknown bone c"}, {dot, "a spin 0:0", "unknown channel"},
        {dot, "a x 1:0 0:1", "order"},      {dot, "a x 0:0 1:1 bouncy", "bouncy"},
        {dot, "a x 0:0 loop", "length"},    {dot, "sound 2 thud", "after the end"},
        {"<slot/>", "", "shows nothing"},   {R"(<slot display="x" box="0 0 1 1"/>)", "", "display x"}};
    for (const auto& fault : faults)
        EXPECT_THAT(bakeFigure(fault[0], fault[1]).errors,
                    ElementsAre(AllOf(HasSubstr("top.xml"), HasSubstr(fault[2]))));
}

} // namespace
} // namespace platform
