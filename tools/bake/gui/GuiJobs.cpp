/*
 * Turns folders of SVG files into one packed atlas and into single PNG pictures. Both jobs go the
 * same way: each file is expanded into its drawings, each drawing is completed from the shared
 * library, and all are rendered in parallel into frames. Then one job packs the frames, and the
 * other writes each as its own file.
 */
#include "gui/GuiJobs.h"

#include "common/Files.h"
#include "common/Parallel.h"
#include "common/Png.h"
#include "common/SvgLibrary.h"
#include "gui/Series.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// A self-contained document and the file that a fault in it is blamed on.
struct Source {
    Drawing drawing;
    fs::path file;
};

std::vector<Source> readSources(const fs::path& folder, const SvgLibrary& library) {
    std::vector<Source> sources;
    for (const fs::path& file : listFiles(folder, ".svg")) {
        const Drawing whole{assetName(file, folder), readFile(file)};
        try {
            for (const Drawing& drawing : expandSeries(whole)) {
                // The series is expanded before this step, because a mark such as {paint} may
                // stand inside a reference, whose id can be looked up only once the word is filled
                // in.
                sources.push_back({{drawing.name, library.resolve(drawing.svg)}, file});
            }
        } catch (const std::runtime_error& error) {
            throw SourceError(file, error.what());
        }
    }
    return sources;
}

std::vector<Frame> drawFolder(const fs::path& content, const std::string& folder, const JobContext& job) {
    const std::vector<Source> sources = readSources(content / folder, SvgLibrary(content / "svg"));
    // Sized up front so that each parallel step writes just its own element, and the frames keep
    // the order of the sources whichever finishes first.
    std::vector<Frame> frames(sources.size());
    parallelFor(sources.size(), [&](std::size_t i) {
        const Drawing& drawing = sources[i].drawing;
        try {
            // The text handed to remember is the resolved one, so a change to a shared definition
            // that the drawing uses changes this text too.
            frames[i] = {drawing.name,
                         job.remember(drawing.svg, [&] { return renderSvg(drawing.svg, {.oversampling = 2}); })};
        } catch (const std::runtime_error& error) {
            throw SourceError(sources[i].file, error.what());
        }
    });
    return frames;
}

void bakeAtlas(const fs::path& content, JobContext& job) {
    const std::vector<Frame> frames = drawFolder(content, "gui", job);
    const Atlas atlas = packAtlas(frames, "gui-0.atf", {.trim = false, .extrusion = 2});
    // The file is named .atf but holds these PNG bytes.
    const std::string png = encodePng(atlas.page);
    // The client keeps a copy of the shipped files, which only a download brings up to date.
    for (const Shelf shelf : {Shelf::Shipped, Shelf::Initial}) {
        job.write(shelf, "gui-0.atf", png);
        job.write(shelf, "gui-0.xml", atlas.xml);
    }
}

void bakePictures(const fs::path& content, JobContext& job) {
    for (const Frame& picture : drawFolder(content, "pictures", job)) {
        job.write(Shelf::App, picture.name + ".png", encodePng(picture.image));
    }
}

} // namespace

std::vector<Job> guiJobs(const fs::path& content) {
    return {
        {.name = "gui-0",
         .code = {"gui"},
         .inputs = {content / "gui", content / "svg"},
         .run = [content](JobContext& job) { bakeAtlas(content, job); }},
        {.name = "pictures",
         .code = {"gui"},
         .inputs = {content / "pictures", content / "svg"},
         .run = [content](JobContext& job) { bakePictures(content, job); }},
    };
}

} // namespace bake
