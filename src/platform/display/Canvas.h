#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// Filled shapes, drawn in the order of their making.
class Canvas : public DisplayObject {
public:
    /// The colour of the shapes that follow.
    void beginFill(Color color) { fill_ = color; }
    void drawRectangle(const Rect& rect);
    void drawCircle(Point center, double radius);
    /// The polygon must be convex.
    void drawPolygon(std::vector<Point> corners);

    Rect localBounds() const override { return bounds_.value_or(Rect{}); }

protected:
    void render(Painter& painter) override;

private:
    struct Shape {
        std::vector<Point> corners;
        Color color;
    };

    std::vector<Shape> shapes_;
    std::optional<Rect> bounds_;
    Color fill_ = WHITE;
};

} // namespace platform
