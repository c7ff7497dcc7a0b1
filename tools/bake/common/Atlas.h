#pragma once

#include "common/Image.h"

#include <string>
#include <vector>

namespace bake {

/// One named texture of an atlas.
struct Frame {
    std::string name;
    Image image;
};

struct AtlasOptions {
    /// Leaves out transparent margins. Nine-slice and tiled pictures must keep theirs.
    bool trim = true;
    /// Edge pixels are repeated this far around each frame, so that filtering never reaches a neighbour.
    int extrusion = 1;
    int maxSide = 4096;
};

struct Atlas {
    Image page;
    /// A `TextureAtlas` element with one `SubTexture` for each frame, in the order they were given.
    std::string xml;
};

/// Packs the frames into one page; frames with the same pixels share their place.
/// Throws when a name is repeated or the page would be too large.
Atlas packAtlas(const std::vector<Frame>& frames, const std::string& imagePath, const AtlasOptions& options = {});

/// The frames of an atlas at their full sizes again.
std::vector<Frame> unpackAtlas(const Atlas& atlas);

} // namespace bake
