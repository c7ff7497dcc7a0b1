/*
 * Opens audio devices by driver name, with "dummy" for tests without a speaker and an unknown name
 * for a machine without sound. The manual clock decides when a channel completes, so half-second
 * sounds take no real time.
 */
#include "Paths.h"
#include "base/Scheduler.h"
#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::literals;

/// Half a second of 8-bit mono silence at 44,100 samples a second.
std::string halfSecondWave() {
    // The data size 0x5622 is 22050 bytes, half of 44100, and the RIFF size is 36 more. The s
    // suffix keeps the zero bytes, and 0x80 is the middle, and so the silence, of unsigned 8-bit
    // samples.
    return "RIFF\x46\x56\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x44\xAC\0\0\x01\0\x08\0data\x22\x56\0\0"s +
           std::string(22050, '\x80');
}

class Audio : public testing::Test {
protected:
    // The variable has to be set before the device is opened, and it replaces the one an earlier
    // test left.
    std::unique_ptr<AudioDevice> open(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        return openAudioDevice();
    }

    base::ManualClock clock;
    base::Scheduler scheduler{clock};
    base::Scheduler::Scope scope{scheduler};
    base::Object owner;
};

TEST_F(Audio, AChannelCompletesAfterItsRepeatsUnlessStopped) {
    const auto device = open("dummy");
    const auto sound = device->decode("tone", halfSecondWave());
    const auto played = device->play(*sound, 3, {});
    const auto stopped = device->play(*sound, 1, {});
    int completions = 0;
    for (const auto& channel : {played, stopped})
        channel->on(base::Event::COMPLETE, &owner, [&] { ++completions; });
    stopped->stop();

    // Three rounds of 500 ms end at 1500 ms exactly. The stopped channel would have completed at
    // 500 ms, so a count of 0 here also shows its silence.
    clock.advance(1499ms);
    scheduler.runDue();
    EXPECT_EQ(completions, 0);
    clock.advance(1ms);
    scheduler.runDue();
    EXPECT_EQ(completions, 1);
}

TEST_F(Audio, ChannelsRunOutAndBadSoundsAreRefused) {
    const auto device = open("dummy");
    // These are no bytes, plain text, a header cut off after 30 of its 44 bytes, and the mere
    // start of an Ogg stream.
    for (const std::string& bytes : {""s, "no sound at all"s, halfSecondWave().substr(0, 30), "OggS\0\2\0\0\0\0"s})
        EXPECT_THROW(device->decode("bad", bytes), std::runtime_error);

    const auto sound = device->decode("tone", halfSecondWave());
    const auto first = device->play(*sound, 1000, {});
    // The clock stands still, so no channel ends by itself and play returns null once they are
    // used up. The limit of 100 keeps the loop from running forever.
    for (int started = 0; device->play(*sound, 1000, {}); ++started)
        ASSERT_LT(started, 100);
    first->stop();
    EXPECT_TRUE(device->play(*sound, 1000, {}));
    // Its place has passed to another sound, which a second stop must leave alone.
    first->stop();
    EXPECT_FALSE(device->play(*sound, 1000, {}));

    const auto tune = device->decode("tune", readFile(tests::assetsDir() / "served/initial/main-theme.mp3").value());
    EXPECT_GT(tune->length(), 8s);
    EXPECT_TRUE(device->play(*tune, 100, {})) << "a tune is streamed beside the channels";
}

TEST_F(Audio, AMachineWithoutADevicePlaysOnInSilence) {
    // The device is used without a check, so a driver that cannot be opened must still give one
    // that plays.
    const auto device = open("no-such-driver");
    EXPECT_TRUE(device->play(*device->decode("tone", halfSecondWave()), 1, {}));
}

} // namespace
} // namespace platform
