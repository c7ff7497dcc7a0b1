#pragma once

#include "platform/display/Texture.h"
#include "platform/toolkit/Control.h"

namespace platform {

/// A picture as a control. It measures as its texture, in proportion where one side is given, and shows the whole
/// texture in its middle; with a nine-slice grid or a tile size it fills its box instead.
class ImageLoader : public Control {
public:
    struct Options {
        Texture source;
        std::optional<Rect> scale9Grid;
        std::optional<Size> tileSize;
        Color color = WHITE;
        double alpha = 1;
        bool maintainAspectRatio = true;
        bool touchable = true;
    };

    explicit ImageLoader(Texture source = {}, std::optional<Rect> scale9Grid = {});
    explicit ImageLoader(const Options& options);

    const Texture& source() const { return source_; }
    void setSource(Texture source) { update(source_, std::move(source)); }
    void setScale9Grid(std::optional<Rect> grid) { update(grid_, grid); }
    Color color() const { return color_; }
    void setColor(Color color);

protected:
    Size measure() override;
    void render(Painter& painter) override;

private:
    bool keepsShape() const { return source_ && maintainAspectRatio_ && !grid_ && !tile_; }

    Texture source_;
    std::optional<Rect> grid_;
    std::optional<Size> tile_;
    Color color_;
    bool maintainAspectRatio_;
};

} // namespace platform
