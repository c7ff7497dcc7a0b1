/*
 * Makes a job for each recipe file and bakes its sounds when the job runs. The run reads the
 * instruments and then the recipe file with one reader, mixes and encodes each recipe, and writes
 * the result under the recipe's names. Faults met in reading or mixing are rethrown with the file
 * they belong to.
 */
#include "sound/SoundJobs.h"

#include "common/Files.h"
#include "sound/Mixer.h"
#include "sound/RecipeReader.h"
#include "sound/VorbisEncoder.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Reminders ring with this sound, so it also ships with the app.
constexpr std::string_view REMINDER_SOUND = "whoosh";

std::vector<sound::Recipe> readRecipes(sound::RecipeReader& reader, const fs::path& file) {
    const std::string text = readFile(file);
    try {
        return reader.read(text);
    } catch (const std::runtime_error& error) {
        throw SourceError(file, error.what());
    }
}

std::string bakeSound(const sound::Recipe& recipe, const fs::path& file) {
    try {
        return sound::encodeVorbis(sound::mix(recipe));
    } catch (const std::runtime_error& error) {
        // A recipe has at least one name, since the reader refuses a sound without any, so front()
        // is valid here.
        throw SourceError(file, recipe.names.front() + ": " + error.what());
    }
}

Job recipeJob(const fs::path& instruments, const fs::path& file, Shelf shelf) {
    // Captures by value, because the job runs after this function has returned and its references
    // are gone.
    const auto run = [=](JobContext& job) {
        sound::RecipeReader reader;
        // Called for its effect on the reader, which now knows the shared instruments and phrases;
        // the recipes it returns are dropped. It has to come before the recipe file is read.
        readRecipes(reader, instruments);
        for (const sound::Recipe& recipe : readRecipes(reader, file)) {
            // Baked once per recipe, however many names share the bytes.
            const std::string bytes = bakeSound(recipe, file);
            for (const std::string& name : recipe.names) {
                job.write(shelf, name + ".mp3", bytes);
                if (name == REMINDER_SOUND) {
                    job.write(Shelf::Shipped, name + ".mp3", bytes);
                }
            }
        }
    };
    return {.name = "sounds/" + assetName(file, instruments.parent_path()),
            .code = {"sound"},
            .inputs = {instruments, file},
            .run = run};
}

} // namespace

std::vector<Job> soundJobs(const fs::path& content) {
    const fs::path sounds = content / "sounds";
    std::vector<Job> jobs;
    for (const auto& [folder, shelf] : {std::pair{"dashboard", Shelf::Initial}, std::pair{"battle", Shelf::Pre}}) {
        for (const fs::path& file : listFiles(sounds / folder, ".txt")) {
            jobs.push_back(recipeJob(sounds / "instruments.txt", file, shelf));
        }
    }
    return jobs;
}

} // namespace bake
