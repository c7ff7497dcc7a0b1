#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// Shows nothing, but has pages made ready with the next picture, so that their first use holds up no later frame.
class Primer final : public DisplayObject {
public:
    /// Stands for the texture's whole page, and settles whether that will ever have mipmaps.
    void prime(Texture texture, bool withMipmaps);

    Rect localBounds() const override { return {}; }

protected:
    void render(Painter& painter) override;

private:
    std::vector<Texture> waiting_;
    std::vector<Texture> listed_;
};

} // namespace platform
