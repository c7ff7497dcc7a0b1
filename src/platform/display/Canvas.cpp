/*
 * Collects filled convex shapes and paints them as triangles. Rectangles and circles become
 * polygons, and `drawPolygon` stores them with the current fill colour and widens the bounds.
 */
#include "platform/display/Canvas.h"

#include "platform/display/Painter.h"

#include <cmath>
#include <numbers>

namespace platform {

void Canvas::drawRectangle(const Rect& rect) {
    drawPolygon({{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}});
}

void Canvas::drawCircle(Point center, double radius) {
    // A corner every 7.5 degrees. As 48 divides by four, corners fall on both axes, so the bounds
    // span the full diameter.
    constexpr int sides = 48;
    std::vector<Point> corners;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        corners.push_back(center + Point{radius * std::cos(angle), radius * std::sin(angle)});
    }
    drawPolygon(std::move(corners));
}

void Canvas::drawPolygon(std::vector<Point> corners) {
    // Starts from the first corner rather than from an empty rectangle, which would pull the
    // origin into the bounds.
    for (const auto [x, y] : corners)
        bounds_ = bounds_ ? bounds_->united({x, y}) : Rect{x, y};
    shapes_.push_back({std::move(corners), fill_});
    requestRedraw();
}

void Canvas::render(Painter& painter) {
    // A fan around the first corner: four corners give the triangles 0-1-2 and 0-2-3. Fewer than
    // three corners paint nothing.
    for (const auto& [corners, color] : shapes_)
        for (std::size_t i = 2; i < corners.size(); ++i)
            painter.fillTriangle(corners[0], corners[i - 1], corners[i], color);
}

} // namespace platform
