/*
 * Plays the particle effects on a bare stage and checks how they end: by default they dispose
 * themselves, and with both automatic options off they wait for start() and merely leave the
 * stage.
 */
#include "client/views/effects/UIParticleSystem.h"
#include "journeys/Journey.h"

namespace tests {
namespace {

using Effects = Journey;

TEST_F(Effects, EachShippedOnePlaysAndDisposesItself) {
    start();
    for (const std::string name : {"fire", "scrap", "explode", "kira"}) {
        const auto effect = stage.add<UIParticleSystem>(name, 0.5);
        advance(400ms);
        EXPECT_FALSE(effect->particles().empty()) << name;
        waitUntil(name + " has ended", [&] { return effect->isDisposed(); });
    }
}

TEST_F(Effects, AKeptOneWaitsForItsStartAndCanBeUsedAgain) {
    start();
    const auto effect =
        stage.add<UIParticleSystem>("explode", UIParticleSystem::Options{.autoStart = false, .autoDispose = false});
    advance(3s);
    EXPECT_EQ(effect->parent(), &stage);
    for (int shot = 0; shot < 2; ++shot) {
        EXPECT_TRUE(effect->particles().empty());
        // The first shot finds the effect still on the stage, but the second has to put it back,
        // as it left its parent when the first one ended.
        stage.addChild(effect);
        effect->start();
        advance(200ms);
        EXPECT_FALSE(effect->particles().empty());
        waitUntil("it has left", [&] { return !effect->parent(); });
    }
}

} // namespace
} // namespace tests
