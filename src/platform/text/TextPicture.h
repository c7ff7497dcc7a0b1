#pragma once

#include "platform/display/Texture.h"
#include "platform/text/TextLayout.h"

namespace platform {

class Painter;

/// The picture of one `TextLayout`, on the shared atlas. Replace it together with the layout.
class TextPicture {
public:
    /// Draws the block with its top left corner at `origin`. It is rasterised when it first comes into view, and
    /// again only for another `density`.
    void draw(Painter& painter, const TextLayout& layout, Point origin, double density);

private:
    Texture texture_;
    /// The texture's place in the block.
    Rect area_;
    double density_ = 0;
};

} // namespace platform
