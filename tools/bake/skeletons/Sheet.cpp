/*
 * Collects SVG drawings as named regions and bakes them into one atlas page with a JSON index. add
 * fixes a region's name and box at once, measuring the drawing if no box is given, while the final
 * rendering and packing wait for write. Region boxes are in drawing units, but those in the index
 * are in page pixels.
 */
#include "skeletons/Sheet.h"

#include "common/Packing.h"
#include "common/Parallel.h"
#include "common/Png.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {
namespace {

/// A sketch without a box of its own must lie in here. It is measured at one pixel to so many units.
constexpr Box FIELD{-320, -320, 640, 640};
// Must stay a floating-point number, or 1 / MEASURING_STEP would be zero.
constexpr double MEASURING_STEP = 4;
/// Clear pixels around each region, so that a picture drawn small takes nothing from its neighbours.
constexpr int GUTTER = 4;
constexpr int MAX_SIDE = 4096;

} // namespace

Sheet::Region Sheet::add(const Sketch& sketch, const std::string& name) {
    // An unnamed sketch takes over the region of a picture with the same elements and density. A
    // named one gets an entry of its own.
    for (const Picture& known : pictures_) {
        if (name.empty() && known.elements == sketch.svg && known.density == sketch.density) {
            return known.region;
        }
    }
    if (has(name)) {
        throw std::runtime_error("two pictures are named " + name);
    }
    // The number is the count of pictures so far. measure may throw, which leaves the list as it
    // was.
    const Region region{name.empty() ? fmt::format("parts/{}", pictures_.size()) : name,
                        sketch.box ? *sketch.box : measure(sketch.svg)};
    pictures_.push_back({region, sketch.svg, documentOf(sketch.svg, region.box), sketch.density, sketch.scale});
    return region;
}

bool Sheet::has(const std::string& name) const {
    return std::ranges::any_of(pictures_, [&](const Picture& picture) { return picture.region.name == name; });
}

void Sheet::write(JobContext& job, const std::string& name) const {
    std::vector<Image> images(pictures_.size());
    std::vector<Size> sizes(pictures_.size());
    // Each task writes only to its own index, so the vectors need no lock. They must have their
    // full size beforehand.
    parallelFor(pictures_.size(), [&](std::size_t i) {
        const Picture& picture = pictures_[i];
        // The key holds everything that the rendering depends on here; a further render option
        // would have to join it.
        images[i] = job.remember(fmt::format("{} {}", picture.density, picture.document),
                                 [&] { return renderSvg(picture.document, {.scale = picture.density}); });
        // An image of 30 by 20 takes a cell of 38 by 28 and is drawn 4 pixels in from the cell's
        // corner.
        sizes[i] = {images[i].width() + 2 * GUTTER, images[i].height() + 2 * GUTTER};
    });

    const Packing packing = packRectangles(sizes, MAX_SIDE);
    Image page(packing.page.width, packing.page.height);
    nlohmann::json regions;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int x = packing.cells[i].x + GUTTER;
        const int y = packing.cells[i].y + GUTTER;
        page.draw(images[i], x, y);
        // Dividing by the figure's scale gives pixels per unit after scaling: density 3 at scale
        // 1.5 is written as 2.
        regions[pictures_[i].region.name] = {{"box", {x, y, images[i].width(), images[i].height()}},
                                             {"density", pictures_[i].density / pictures_[i].scale}};
    }
    job.write(Shelf::Initial, name + ".atf", encodePng(page));
    job.write(Shelf::Initial, name + ".json", nlohmann::json{{"regions", regions}}.dump());
}

std::string Sheet::documentOf(const std::string& elements, const Box& box) const {
    return library_.resolve(
        fmt::format(R"(<svg viewBox="{} {} {} {}">{}</svg>)", box.x, box.y, box.width, box.height, elements));
}

Box Sheet::measure(const std::string& elements) const {
    // The 640 units of the field become 160 pixels, counted from its top left corner.
    const Rect seen = renderSvg(documentOf(elements, FIELD), {.scale = 1 / MEASURING_STEP}).visibleBounds();
    if (seen.width == 0) {
        // An empty drawing has no bounds to build a box from.
        throw std::runtime_error("a picture shows nothing");
    }
    // One step of margin keeps the thin tips that so coarse a drawing misses.
    return {FIELD.x + (seen.x - 1) * MEASURING_STEP, FIELD.y + (seen.y - 1) * MEASURING_STEP,
            (seen.width + 2) * MEASURING_STEP, (seen.height + 2) * MEASURING_STEP};
}

} // namespace bake
