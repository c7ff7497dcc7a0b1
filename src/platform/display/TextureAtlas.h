#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Named textures on one page.
class TextureAtlas {
public:
    using Textures = std::map<std::string, Texture, std::less<>>;

    /// `xml` is a <TextureAtlas> of <SubTexture name x y width height> elements, trimmed ones with frameX, frameY,
    /// frameWidth and frameHeight, all in pixels; a "scale" on the root gives the pixels to the unit.
    /// May run on any thread. Throws `std::runtime_error` if the text is malformed or a region leaves the page.
    TextureAtlas(Bitmap pixels, std::string_view xml);

    /// None if there is no such name.
    Texture getTexture(std::string_view name) const;
    /// All whose names begin with `prefix`, in the order of their names.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    const Textures& textures() const { return textures_; }

private:
    Textures textures_;
};

std::vector<Texture> texturesWithPrefix(const TextureAtlas::Textures& textures, std::string_view prefix);

} // namespace platform
