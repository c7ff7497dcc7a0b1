/*
 * Packs named images into one page with an XML description, and cuts such a page back into
 * full-size images. Packing optionally trims each frame, stores equal pictures once, surrounds
 * them with repeated edge pixels and describes each frame in its own element. `keptOfFrame` and
 * `pictureOfFrame` run parallel to the frames, while `pictures`, `sizes` and the packed cells run
 * parallel to the distinct pictures; `pictureOfFrame` leads from the first group to the second.
 */
#include "common/Atlas.h"

#include "common/Packing.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

Rect keptArea(const Image& image, bool trim) {
    if (!trim) {
        return {0, 0, image.width(), image.height()};
    }
    const Rect visible = image.visibleBounds();
    // A frame with nothing visible keeps one pixel, so it still has a picture to pack and an
    // element of its own.
    return visible.width > 0 ? visible : Rect{0, 0, 1, 1};
}

void checkFrames(const std::vector<Frame>& frames) {
    std::set<std::string> names;
    for (const Frame& frame : frames) {
        // Untrimmed, such an image would give `fillCell` an upper clamp bound of -1, below the
        // lower bound of 0, which `std::clamp` does not allow.
        if (frame.image.pixels().empty()) {
            throw std::runtime_error("the frame " + frame.name + " has no size");
        }
        if (!names.insert(frame.name).second) {
            throw std::runtime_error("two frames are named " + frame.name);
        }
    }
}

/// Centres the picture in the cell and repeats its edge pixels out to the cell's border.
void fillCell(Image& page, Rect cell, const Image& picture) {
    // The same margin serves both directions, since each cell is requested with equal margins on
    // all sides. With a margin of 1 and a picture 3 wide, cell columns 0 to 4 take picture columns
    // 0, 0, 1, 2, 2.
    const int margin = (cell.width - picture.width()) / 2;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            page.at(cell.x + x, cell.y + y) = picture.at(std::clamp(x - margin, 0, picture.width() - 1),
                                                         std::clamp(y - margin, 0, picture.height() - 1));
        }
    }
}

void describe(pugi::xml_node node, const Frame& frame, Rect kept, Rect place) {
    node.append_attribute("name") = frame.name.c_str();
    node.append_attribute("x") = place.x;
    node.append_attribute("y") = place.y;
    node.append_attribute("width") = place.width;
    node.append_attribute("height") = place.height;
    // Written only when trimming removed something. A frame 10 wide whose visible part is columns
    // 4 to 7 gets a width of 4, a `frameX` of -4 and a `frameWidth` of 10.
    if (kept.width != frame.image.width() || kept.height != frame.image.height()) {
        node.append_attribute("frameX") = -kept.x;
        node.append_attribute("frameY") = -kept.y;
        node.append_attribute("frameWidth") = frame.image.width();
        node.append_attribute("frameHeight") = frame.image.height();
    }
}

} // namespace

Atlas packAtlas(const std::vector<Frame>& frames, const std::string& imagePath, const AtlasOptions& options) {
    checkFrames(frames);
    const int margin = options.extrusion;

    std::vector<Image> pictures;
    std::vector<Size> sizes;
    std::vector<Rect> keptOfFrame;
    std::vector<std::size_t> pictureOfFrame;
    for (const Frame& frame : frames) {
        const Rect kept = keptOfFrame.emplace_back(keptArea(frame.image, options.trim));
        Image picture = frame.image.cropped(kept);
        // The comparison comes after trimming, so frames that differ only in their transparent
        // margins share a picture and keep their own offsets.
        const auto twin = std::ranges::find(pictures, picture);
        // For a new picture `twin` is the end, so this is the index it is about to take. It must
        // be computed before `push_back`, which may invalidate the iterator.
        pictureOfFrame.push_back(static_cast<std::size_t>(twin - pictures.begin()));
        if (twin == pictures.end()) {
            pictures.push_back(std::move(picture));
            sizes.push_back({kept.width + 2 * margin, kept.height + 2 * margin});
        }
    }

    const Packing packing = packRectangles(sizes, options.maxSide);
    Image page(packing.page.width, packing.page.height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        fillCell(page, packing.cells[i], pictures[i]);
    }

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imagePath.c_str();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Rect cell = packing.cells[pictureOfFrame[i]];
        const Rect kept = keptOfFrame[i];
        // The place leaves out the extruded border: a cell at 20 with a margin of 1 is described
        // as starting at 21.
        describe(root.append_child("SubTexture"), frames[i], kept,
                 {cell.x + margin, cell.y + margin, kept.width, kept.height});
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return {std::move(page), xml.str()};
}

std::vector<Frame> unpackAtlas(const Atlas& atlas) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(atlas.xml.c_str()); !parsed) {
        throw std::runtime_error(parsed.description());
    }
    std::vector<Frame> frames;
    for (const pugi::xml_node node : document.child("TextureAtlas").children("SubTexture")) {
        const auto number = [&](const char* name, int absent = 0) { return node.attribute(name).as_int(absent); };
        const Rect place{number("x"), number("y"), number("width"), number("height")};
        const std::string name = node.attribute("name").value();
        if (std::min({place.x, place.y, place.width, place.height}) < 0 || place.x + place.width > atlas.page.width() ||
            place.y + place.height > atlas.page.height()) {
            throw std::runtime_error("the frame " + name + " lies outside the page");
        }
        // Untrimmed frames lack these attributes, so their full size falls back to their place on
        // the page and their offset to 0.
        Image image(number("frameWidth", place.width), number("frameHeight", place.height));
        // The stored offsets are negative, so a `frameX` of -4 puts the picture back at column 4.
        image.draw(atlas.page.cropped(place), -number("frameX"), -number("frameY"));
        frames.push_back({name, std::move(image)});
    }
    return frames;
}

} // namespace bake
