#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE) : size_{width, height}, color_(color) {}

    /// For an image, the tint: white shows the picture as it is.
    Color color() const { return color_; }
    void setColor(Color color);

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }

protected:
    void render(Painter& painter) override;
    void setNaturalSize(Size size);

private:
    Size size_;
    Color color_;
};

} // namespace platform
