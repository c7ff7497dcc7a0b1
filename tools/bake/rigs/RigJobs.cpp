/*
 * Describes the jobs that turn rig sources and settings into atlases and files. rigJobs only lists
 * folders and builds Job values; the sources are read and drawn later, when a job's run function
 * is called. Each job names the files or folders it reads as inputs, with the shared folder among
 * them wherever a Source is built.
 */
#include "rigs/RigJobs.h"

#include "common/Files.h"
#include "common/Parallel.h"
#include "rigs/EffectFrames.h"
#include "rigs/Portrait.h"
#include "rigs/UnitFrames.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using rigs::Source;
using std::filesystem::path;

Job unitJob(const path& file, const path& shared) {
    const std::string type = file.stem().string();
    // Captures by copy, since run is called after this function and its locals are gone.
    const auto run = [=](JobContext& job) {
        const Source source(file, shared);
        // Source::find passes over keywords it is not asked for, so a misspelt one has to be
        // refused here.
        for (const rigs::Statement& drawing : source.drawings) {
            if (const auto& word = drawing.keyword;
                word != "figure" && word != "walk" && word != "attack" && word != "portrait") {
                drawing.fail("unknown statement \"" + word + "\"");
            }
        }
        // A spell has only a portrait.
        if (source.find("figure")) {
            job.writeAtlas(Shelf::Deck, type, rigs::unitFrames(source, type));
        }
    };
    return {.name = "unit " + type, .code = {"rigs"}, .inputs = {file, shared}, .run = run};
}

Job portraitsJob(const path& cards, const path& shared) {
    const auto run = [=](JobContext& job) {
        const std::vector<path> files = listFiles(cards, ".rig");
        // Sized beforehand so that each parallel task writes only its own element; the atlas gets
        // the frames in the order of the files, whichever finishes first.
        std::vector<Frame> frames(files.size());
        parallelFor(files.size(), [&](std::size_t i) {
            const Source source(files[i], shared);
            frames[i] = {"cards/" + files[i].stem().string(),
                         job.remember(source.text, [&] { return rigs::drawPortrait(source); })};
        });
        job.writeAtlas(Shelf::Initial, "portraits", frames);
    };
    return {.name = "portraits", .code = {"rigs"}, .inputs = {cards, shared}, .run = run};
}

Job effectsJob(const path& file, const path& shared) {
    // A file fire.rig gives the name battle-fire.
    const std::string name = "battle-" + file.stem().string();
    const auto run = [=](JobContext& job) {
        job.writeAtlas(Shelf::Pre, name, rigs::effectFrames(Source(file, shared)));
    };
    return {.name = name, .code = {"rigs"}, .inputs = {file, shared}, .run = run};
}

/// Serves a JSON file without its comments.
Job settingsJob(const path& file) {
    const auto run = [=](JobContext& job) {
        try {
            // No callback is given, and the flag after it makes errors throw, which the handler
            // below relies on.
            const auto settings = nlohmann::json::parse(readFile(file), nullptr, true, /*ignore_comments=*/true);
            job.write(Shelf::Pre, file.filename().string(), settings.dump());
        } catch (const nlohmann::json::exception& error) {
            // The parser sees only text, so the file's name is added here.
            throw SourceError(file, error.what());
        }
    };
    return {.name = file.filename().string(), .code = {"rigs"}, .inputs = {file}, .run = run};
}

} // namespace

std::vector<Job> rigJobs(const path& content) {
    // Declared in this order because shared is built from units.
    const path units = content / "units", shared = units / "shared";
    std::vector<Job> jobs{portraitsJob(units / "cards", shared)};
    for (const path& file : listFiles(units / "cards", ".rig")) {
        jobs.push_back(unitJob(file, shared));
    }
    for (const path& file : listFiles(units / "effects", ".rig")) {
        jobs.push_back(effectsJob(file, shared));
    }
    for (const path& file : listFiles(units, ".json")) {
        jobs.push_back(settingsJob(file));
    }
    return jobs;
}

} // namespace bake
