/*
 * Checks the baked sounds that are served and the recipe reader that turns text into notes. The
 * sound tests list the served files by name, decode them to one run of samples per channel and
 * measure loudness, peak and the values at both ends. Tunes and effects share the decoding but
 * have separate limits, and the table of tunes decides which limits a file gets. The recipe tests
 * feed text to the reader, or to the jobs in a temporary content folder, and compare notes or
 * error messages.
 */
#include "Paths.h"
#include "content/BakeFolder.h"
#include "sound/Mixer.h"
#include "sound/RecipeReader.h"
#include "sound/SoundJobs.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <set>

namespace bake::sound {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

/// The tunes, and for how many seconds one round must last so that the game's repeats fill their phase.
const std::map<std::string, double> TUNES{{"main-theme", 30}, {"battle-0", 15}, {"battle-120", 15}, {"battle-180", 15}};

// Keys each file by its name without folder or extension. Two files of one name are reported, and
// the first one found stays in the map. An empty shelf leaves the path at the served folder
// itself.
std::map<std::string, fs::path> servedSounds(const std::string& shelf = "") {
    std::map<std::string, fs::path> sounds;
    for (const fs::path& file : listFiles(tests::assetsDir() / "served" / shelf, ".mp3")) {
        EXPECT_TRUE(sounds.emplace(file.stem().string(), file).second) << file;
    }
    return sounds;
}

// The files are named .mp3 but are opened as Ogg Vorbis, so any other format throws here. The
// result has one vector of samples for each channel.
Audio decode(const fs::path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) {
        throw std::runtime_error("cannot decode " + file.string());
    }
    Audio audio(ov_info(&stream, -1)->channels);
    float** block = nullptr;
    // Each call yields at most 4096 samples per channel and the loop goes on while the count is
    // positive. The block belongs to the decoder and is reused, so its samples are copied before
    // the next call.
    for (long count = 0; (count = ov_read_float(&stream, &block, 4096, nullptr)) > 0;) {
        for (std::size_t channel = 0; channel < audio.size(); ++channel) {
            audio[channel].insert(audio[channel].end(), block[channel], block[channel] + count);
        }
    }
    ov_clear(&stream);
    return audio;
}

// The samples must not be empty, since minmax needs at least one. A lowest value of -0.8 and a
// highest of 0.5 give 0.8.
float peakOf(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

TEST(Sounds, EverySoundThatTheGameNamesIsThereInTime) {
    const auto atLogin = servedSounds("initial");
    for (const char* name : {"main-theme", "button", "tab", "whoosh", "upgrade", "book-appear", "scoreboard-0",
                             "card-r-0", "card-r-1", "card-r-2", "card-3", "card-4", "card-6"}) {
        EXPECT_TRUE(atLogin.contains(name)) << name;
    }
    for (const std::string resource : {"1", "2", "3", "4", "6", "17"}) {
        EXPECT_TRUE(atLogin.contains("res-show-" + resource) && atLogin.contains("res-hide-" + resource)) << resource;
    }
    EXPECT_TRUE(fs::exists(tests::assetsDir() / "app/assets/whoosh.mp3"));

    std::set<std::string> inBattle{"battle-0",     "battle-120",     "battle-180",      "battle-cd",
                                   "scoreboard-1", "car-passing-by", "outcome-victory", "outcome-defeat"};
    const auto rules = nlohmann::json::parse(readFile(tests::assetsDir() / "served/pre/arts-rules.json"));
    for (const auto& unit : rules.at("units")) {
        for (const char* key : {"summonSFX", "attackSFX", "hitSFX", "dieSFX"}) {
            // A unit without the key adds nothing, and a sound shared by several units is kept
            // once.
            inBattle.merge(unit.value(key, std::set<std::string>()));
        }
    }
    const auto served = servedSounds();
    for (const std::string& name : inBattle) {
        EXPECT_TRUE(served.contains(name)) << name;
    }
}

TEST(Sounds, EffectsAreLevelMatchedAndNeitherClipNorClick) {
    for (const auto& [name, file] : servedSounds()) {
        if (TUNES.contains(name)) {
            continue;
        }
        SCOPED_TRACE(name);
        const Audio audio = decode(file);
        const Samples& samples = audio.front();
        // The window is uneven around the target: from 10.5 below EFFECT_LOUDNESS to 2.5 above it.
        EXPECT_THAT(loudness(audio, samplesIn(EFFECT_MOMENT)), DoubleNear(EFFECT_LOUDNESS - 4, 6.5));
        EXPECT_LT(peakOf(samples), 0.99);
        // A sound that starts or stops far from zero makes an audible click. The end has the
        // tighter limit, 0.002 against 0.03.
        EXPECT_LT(std::abs(samples.front()), 0.03);
        EXPECT_LT(std::abs(samples.back()), 0.002);
    }
}

TEST(Sounds, TunesAreLevelMatchedAndLoopWithoutASeam) {
    for (const auto& [name, shortest] : TUNES) {
        SCOPED_TRACE(name);
        const Audio audio = decode(servedSounds().at(name));
        EXPECT_GE(audio.front().size(), samplesIn(shortest));
        EXPECT_THAT(loudness(audio, audio.front().size()), DoubleNear(TUNE_LOUDNESS, 1.5));
        for (const Samples& channel : audio) {
            EXPECT_LT(peakOf(channel), 0.99);
            // On repeat the last sample is followed by the first, so a larger step between them
            // would be heard at the seam.
            EXPECT_NEAR(channel.back(), channel.front(), 0.03);
        }
    }
}

TEST(Recipes, StepsShareTheirBarAndFollowTheChords) {
    // At 60 beats a minute a bar lasts four seconds, and its steps divide it evenly. Four steps
    // get one second each, where "-" lengthens the note before it and "." is a rest; the two steps
    // of the second bar get two seconds each. Chords split their bar likewise, so F starts at 4
    // and E at 6. Degrees count from the chord's own root at or above E4: 1 of Am is A4, 2 of F is
    // A4, and "c" plays the whole E chord.
    const auto recipes = RecipeReader().read(R"(
        instrument organ
          sine
        sound tune tempo=60  # four seconds a bar
          chords | Am | F E
          part organ root=E4 | 1 - . C#5
                             | 2 c)");
    const auto note = [](double start, double length, double frequency) {
        return testing::FieldsAre(start, length, DoubleNear(frequency, 0.1), testing::_);
    };
    EXPECT_EQ(recipes.at(0).loopLength, 8);
    EXPECT_THAT(recipes.at(0).tracks.at(0).notes, ElementsAre(note(0, 2, 440), note(3, 1, 554.4), note(4, 2, 440),
                                                              note(6, 2, 329.6), note(6, 2, 415.3), note(6, 2, 493.9)));
}

using SoundSources = BakeFolder;

TEST_F(SoundSources, ABadRecipeFailsWithItsFileAndTheReason) {
    // The cases that name the organ need it defined, so that the error they raise is the one they
    // are about.
    source("sounds/instruments.txt", "instrument organ\n sine");
    for (const auto& [recipe, reason] : std::map<std::string, std::string>{
             {"sound a\n sine decay=1 pich=3", "line 2: unknown option 'pich'"},
             {"sound a\n sine decay=long", "'long' is not a number"},
             {"sound a\n part tuba | C4", "unknown instrument 'tuba'"},
             {"sound a\n part organ | H4", "'H4' is no note"},
             {"sound a\n part organ | 1", "no chord to follow"},
             {"sound a\n chords | C\n part organ to=2 | c", "must name bars"},
             {"sine decay=1", "belongs under a sound"},
             {"sound a", "a: it is silent"},
         }) {
        source("sounds/battle/bad.txt", recipe);
        // The same file is overwritten for each case, and ElementsAre demands exactly one error,
        // so a follow-up message would fail the test too.
        EXPECT_THAT(run(soundJobs(content())).errors, ElementsAre(AllOf(HasSubstr("bad.txt"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace bake::sound
