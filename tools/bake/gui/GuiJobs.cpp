#include "gui/GuiJobs.h"

#include "common/Files.h"
#include "common/Parallel.h"
#include "common/Png.h"
#include "common/SvgLibrary.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// A picture that is yet to be drawn.
struct Drawing {
    std::string name;
    std::string svg;
    fs::path file;
};

std::vector<Drawing> drawingsIn(const fs::path& folder) {
    std::vector<Drawing> drawings;
    for (const fs::path& file : listFiles(folder, ".svg")) {
        drawings.push_back({assetName(file, folder), readFile(file), file});
    }
    return drawings;
}

std::vector<Frame> draw(const std::vector<Drawing>& drawings, const SvgLibrary& library, const JobContext& job) {
    std::vector<Frame> frames(drawings.size());
    parallelFor(drawings.size(), [&](std::size_t i) {
        try {
            const std::string document = library.resolve(drawings[i].svg);
            frames[i] = {drawings[i].name, job.remember(document, [&] { return renderSvg(document); })};
        } catch (const std::runtime_error& error) {
            throw SourceError(drawings[i].file, error.what());
        }
    });
    return frames;
}

void bakeAtlas(const fs::path& content, JobContext& job) {
    const std::vector<Frame> frames = draw(drawingsIn(content / "gui"), SvgLibrary(content / "svg"), job);
    const Atlas atlas = packAtlas(frames, "gui-0.atf", {.trim = false, .extrusion = 2});
    const std::string png = encodePng(atlas.page);
    // The client keeps a copy of the shipped files, which only a download brings up to date.
    for (const Shelf shelf : {Shelf::Shipped, Shelf::Initial}) {
        job.write(shelf, "gui-0.atf", png);
        job.write(shelf, "gui-0.xml", atlas.xml);
    }
}

void bakePictures(const fs::path& content, JobContext& job) {
    for (const Frame& picture : draw(drawingsIn(content / "pictures"), SvgLibrary(content / "svg"), job)) {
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
