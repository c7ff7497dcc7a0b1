/*
 * Turns an XML description into a sorted map of named textures that share one page, and looks them
 * up by exact name or by prefix. The constructor throws at the first problem it meets in the text,
 * the root or a region, so an atlas that exists has its regions inside the image.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/display/TexturePage.h"

#include <stdexcept>

#include <pugixml.hpp>

namespace platform {

TextureAtlas::TextureAtlas(Bitmap pixels, std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed)
        throw std::runtime_error(std::string("unreadable atlas: ") + parsed.description());
    const pugi::xml_node root = document.child("TextureAtlas");
    const double density = root.attribute("scale").as_double(1);
    if (!root || !(density > 0))
        throw std::runtime_error("unreadable atlas: no TextureAtlas element with a positive scale");

    const Rect whole(0, 0, pixels.width(), pixels.height());
    const auto page = std::make_shared<TexturePage>(std::move(pixels));
    for (const pugi::xml_node node : root.children("SubTexture")) {
        // A missing attribute counts as 0, so an untrimmed element ends up with a frame width of
        // 0.
        const auto number = [&](const char* key) -> double { return node.attribute(key).as_int(); };
        const std::string name = node.attribute("name").as_string();
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        if (region.width < 0 || region.height < 0 || !whole.encloses(region))
            throw std::runtime_error("unreadable atlas: \"" + name + "\" lies outside the image");

        Texture texture(page, region, density);
        // The frame offsets are negated: with a scale of 2, a frameX of -10 puts the content 5
        // units from the picture's left edge.
        if (const Size frame{number("frameWidth") / density, number("frameHeight") / density}; frame.width > 0)
            texture = texture.framed({-number("frameX") / density, -number("frameY") / density}, frame);
        // If a name occurs twice, the later element wins.
        textures_[name] = texture;
    }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    return texturesWithPrefix(textures_, prefix);
}

std::vector<Texture> texturesWithPrefix(const TextureAtlas::Textures& textures, std::string_view prefix) {
    std::vector<Texture> found;
    // The map is sorted, so names with a common prefix are neighbours and the walk can stop at the
    // first mismatch.
    for (auto entry = textures.lower_bound(prefix); entry != textures.end() && entry->first.starts_with(prefix);
         ++entry)
        found.push_back(entry->second);
    return found;
}

} // namespace platform
