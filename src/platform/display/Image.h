#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

/// A texture, stretched, nine-sliced or tiled over the image's size.
class Image : public Quad {
public:
    explicit Image(Texture texture = {}, std::optional<Rect> scale9Grid = {});

    const Texture& texture() const { return texture_; }
    /// An image that already has a size keeps it.
    void setTexture(Texture texture);
    /// Takes the texture's size again, at the present scale.
    void readjustSize() { setNaturalSize(texture_.size()); }

    /// The part of the texture that stretches; the corners around it keep their size at any scale of the image.
    void setScale9Grid(std::optional<Rect> grid);
    /// Repeats the texture at this size instead of stretching it.
    void setTileSize(std::optional<Size> tile);

protected:
    void render(Painter& painter) override;

private:
    Texture texture_;
    std::optional<Rect> grid_;
    std::optional<Size> tile_;
};

} // namespace platform
