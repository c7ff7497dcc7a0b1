#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <vector>

namespace platform {

class TexturePage;

/// Everything that one frame draws, in order. Its pages belong to the display objects, so it must be handed to the
/// renderer before anything on the stage changes.
struct DrawList {
    /// A place in pixels from the top left, a place on the page from 0 to 1, and the factor of the page's colour.
    struct Vertex {
        float x, y, u, v;
        Pixel tint;
    };

    /// Neighbouring quads that go out as one draw.
    struct Batch {
        TexturePage* page;
        bool grey;
        /// In whole pixels.
        Rect clip;
        int quadCount;
        /// Whether a quad of it is drawn so much smaller than its picture that a mipmap may have to be chosen.
        bool shrunk = false;
    };

    int width = 0;
    int height = 0;
    Color background = 0;
    /// Four to a quad: top left, top right, bottom left, bottom right.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// Pages that later frames will draw.
    std::vector<TexturePage*> primed;
};

} // namespace platform
