/*
 * Runs emitters on a test stage and checks how many particles live, where they fly and when the
 * stream reports its end. The two texts at the top describe one emitter in JSON and in XML, and
 * the first test holds their pictures to the same pixels. The others use the texts to time
 * completion and, cut short, as malformed input.
 */
#include "OffscreenWindow.h"
#include "platform/StageTest.h"
#include "platform/assets/MissingAssets.h"
#include "platform/display/Bitmap.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {
namespace {

using Particles = tests::StageTest;

// 40 particles that live 1 s give 40 births a second. Both texts have to be changed together.
constexpr std::string_view JSON = R"({"maxParticles": 40, "duration": -1, "particleLifespan": 1, "angle": 90,
    "speed": 100, "gravityx": 400, "startParticleSize": 20, "finishParticleSize": 20, "blendFuncDestination": 1,
    "startColorRed": 1, "startColorAlpha": 1, "finishColorRed": 1, "finishColorAlpha": 1})";
constexpr std::string_view XML = R"(<particleEmitterConfig>
    <maxParticles value="40"/><duration value="-1"/><particleLifespan value="1"/><angle value="90"/>
    <speed value="100"/><gravity x="400"/><startParticleSize value="20"/><finishParticleSize value="20"/>
    <blendFuncDestination value="1"/><startColor red="1" alpha="1"/><finishColor red="1" alpha="1"/>
    </particleEmitterConfig>)";

TEST_F(Particles, BothFormatsGiveTheSameStream) {
    stage.setColor(0x0000FF);
    for (const auto text : {JSON, XML}) {
        const auto emitter =
            stage.add<ParticleSystem>(EmitterConfig::parse(text, "jet"), Texture(Bitmap(2, 2, {255, 255, 255, 255})));
        emitter->setPosition(100, 100);
        emitter->start();
        // Long past one lifetime, so births and deaths balance near 40. After 0.5 s a particle has
        // gone 100 * 0.5 = 50 down and 400 * 0.25 / 2 = 50 to the right, from (100, 100) to (150,
        // 150).
        advance(5500ms);
        EXPECT_NEAR(emitter->particles().size(), 40, 1);
        const Bitmap picture = tests::offscreenWindow().capture(stage);
        EXPECT_EQ(picture.at(150, 150), (Pixel{255, 0, 255, 255})) << "added, where the arc is after half a second";
        EXPECT_EQ(picture.at(100, 150), (Pixel{0, 0, 255, 255}));
        // Otherwise the second format would be drawn over the first.
        emitter->dispose();
    }
}

TEST_F(Particles, CompleteOnceWhenTheLastOneHasDied) {
    const auto emitter = stage.add<ParticleSystem>(EmitterConfig::parse(JSON, "jet"), Texture());
    int completions = 0;
    emitter->on(Event::COMPLETE, &stage, [&] { ++completions; });
    emitter->start(0.5);
    // Set after the start and still effective: 400 a second for 250 ms gives 100.
    emitter->config.capacity = 400;
    advance(250ms);
    EXPECT_NEAR(emitter->particles().size(), 100, 1);
    // Starting again moves the end to 0.75 s, so the last particle dies at about 1.75 s. At 1.65 s
    // nothing may be reported, and by 2.65 s exactly one completion.
    emitter->start(0.5);
    advance(1400ms);
    EXPECT_EQ(completions, 0);
    advance(1s);
    EXPECT_EQ(completions, 1);

    emitter->start();
    advance(1s);
    // A stream ended by stop() dies out without another COMPLETE.
    emitter->stop();
    advance(2s);
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(Particles, MalformedSettingsAreReportedByNameAndEmitNothing) {
    std::string reported;
    const auto previous = setMissingAssetHandler([&](auto, auto name) { reported = name; });
    for (const std::string_view text : std::initializer_list<std::string_view>{
             JSON.substr(0, 60), XML.substr(0, 60), "", R"({"maxParticles": 1e12})", R"({"maxParticles": "many"})",
             R"({"maxParticles": 5, "emitterType": 1})", R"(<c><maxParticles value="nan"/></c>)"}) {
        EXPECT_EQ(EmitterConfig::parse(text, "jet").capacity, 0) << text;
        // Empties the name as it checks it, so each text must raise a report of its own.
        EXPECT_THAT(std::exchange(reported, {}), testing::StartsWith("jet")) << text;
    }
    // The handler refers to a local of this test and must not stay installed after it.
    setMissingAssetHandler(previous);
}

} // namespace
} // namespace platform
