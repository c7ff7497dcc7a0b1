/*
 * Bakes each map file into an artboard and an atlas. The baker loads the file, plants the scenery,
 * reads obstacles and targets, and draws the ground and the overlays. Each drawing leaves a frame
 * for the atlas and a picture entry that refers to it by name. Both outputs are written at the
 * end, from what has gathered in the baker's members.
 */
#include "maps/MapJobs.h"

#include "common/Files.h"
#include "common/Parsing.h"
#include "common/SvgLibrary.h"
#include "maps/Artboard.h"
#include "maps/Scenery.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <array>

namespace bake {
namespace {

namespace fs = std::filesystem;
using namespace maps;

constexpr std::array SUMMON_AREAS{"summon-third", "summon-half", "summon-right", "summon-left", "summon-bot"};
/// Overlays are translucent and come and go, so they do with half the pixels each way.
constexpr double OVERLAY_SCALE = 0.5;

class MapBaker {
public:
    MapBaker(const fs::path& file, const fs::path& props) : library_(props) {
        artboard_.name = file.stem().string();
        if (const auto parsed = document_.load_string(readFile(file).c_str()); !parsed) {
            throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
        }
    }

    // Runs once for each baker: it changes the document and adds to the pictures and frames, so a
    // second call would add them again.
    void bake(JobContext& job) {
        // Must come before the ground is printed, or the planted props would be missing from it.
        plantScenery(document_);
        readGeometry();
        const Box whole = readBox(document_.child("svg").attribute("viewBox").value());
        artboard_.pictures.push_back(keep("ground", renderSvg(library_.resolve(printXml(document_))), whole));
        for (const char* area : SUMMON_AREAS) {
            artboard_.pictures.push_back(drawOverlay(area));
        }
        artboard_.tutorHint = drawOverlay("hint");
        job.write(Shelf::Deck, artboard_.name + ".json", artboard_.toJson());
        job.writeAtlas(Shelf::Deck, artboard_.name, frames_, {.trim = false});
    }

private:
    // Elements are found at any depth and in document order, so the first three targets must be
    // the base, the right and the left building. Coordinates are taken as written; a transform on
    // the element or around it doesn't count.
    void readGeometry() {
        std::vector<Polygon> obstacles;
        for (const auto& found : document_.select_nodes("//polygon[@class='obstacle']")) {
            obstacles.push_back(readPoints(found.node().attribute("points").value()));
        }
        std::vector<Point> targets;
        for (const auto& found : document_.select_nodes("//circle[@class='target']")) {
            targets.push_back({found.node().attribute("cx").as_double(), found.node().attribute("cy").as_double()});
        }
        artboard_.obstacles = completeObstacles(obstacles);
        artboard_.targets = completeTargets(targets);
    }

    /// Draws one definition of the map, or else of the props, and keeps the part of the field that it covers.
    Picture drawOverlay(const std::string& id) {
        const std::string source = fmt::format(R"(<svg viewBox="0 0 {} {}">{}<use href="#{}"/></svg>)", FIELD_WIDTH,
                                               FIELD_HEIGHT, printXml(document_.child("svg").child("defs")), id);
        const Image image = renderSvg(library_.resolve(source), {.scale = OVERLAY_SCALE});
        const Rect area = image.visibleBounds();
        // Converts pixels back to field units: an area that starts at pixel 100 and is 50 wide
        // covers the field from x = 200 over a width of 100.
        return keep(
            id, image.cropped(area),
            {area.x / OVERLAY_SCALE, area.y / OVERLAY_SCALE, area.width / OVERLAY_SCALE, area.height / OVERLAY_SCALE});
    }

    Picture keep(const std::string& name, Image image, Box box) {
        frames_.push_back({artboard_.name + "/" + name, std::move(image)});
        // The texture name, such as delta/ground for a map named delta, ties this entry to its
        // frame in the atlas.
        return {name, frames_.back().name, box};
    }

    SvgLibrary library_;
    pugi::xml_document document_;
    Artboard artboard_;
    std::vector<Frame> frames_;
};

Job mapJob(const fs::path& file) {
    const fs::path props = file.parent_path() / "props";
    const auto run = [=](JobContext& job) {
        try {
            MapBaker(file, props).bake(job);
        } catch (const SourceError&) {
            // This error already names the file at fault, which may be one of the props, so it
            // must not be blamed on the map.
            throw;
        } catch (const std::runtime_error& error) {
            throw SourceError(file, error.what());
        }
    };
    return {.name = file.stem().string(), .code = {"maps"}, .inputs = {file, props}, .run = run};
}

} // namespace

std::vector<Job> mapJobs(const fs::path& content) {
    const fs::path folder = content / "maps";
    std::vector<Job> jobs;
    for (const fs::path& file : listFiles(folder, ".svg")) {
        // SVG files in subfolders, such as the props, are not maps of their own.
        if (file.parent_path() == folder) {
            jobs.push_back(mapJob(file));
        }
    }
    return jobs;
}

} // namespace bake
