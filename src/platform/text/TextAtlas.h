#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

#include <memory>
#include <vector>

namespace platform {

/// Packs rasterised texts onto shared texture pages, so that neighbouring labels go out as one draw.
/// A place is free again once the last copy of its texture is gone, and a page goes with its last text.
class TextAtlas {
public:
    static TextAtlas& shared();

    /// A picture too large to share a page gets one of its own; an empty one gives no texture.
    Texture place(Bitmap pixels, double density);
    int pageCount() const;

private:
    class Page;
    struct Slot;

    std::vector<std::weak_ptr<Page>> pages_;
};

} // namespace platform
