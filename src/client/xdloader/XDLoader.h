#pragma once

#include "client/models/Shared.h"
#include "platform/display/Sprite.h"

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Canvas;
}

namespace client {

/// Builds display objects from an artboard document: groups, pictures, rectangles and circles. What a node lacks, or
/// has in another type, counts as 0 or empty.
class XDLoader : public Sprite {
public:
    static constexpr std::string_view TYPE_ARTBOARD = "artboard";
    static constexpr std::string_view TYPE_GROUP = "group";
    static constexpr std::string_view TYPE_SHAPE = "shape";
    static constexpr std::string_view TYPE_SHAPE_RECT = "rect";
    static constexpr std::string_view TYPE_SHAPE_CIRCLE = "circle";
    static constexpr std::string_view TYPE_STYLE_SOLID = "solid";
    static constexpr std::string_view TYPE_STYLE_PATTERN = "pattern";

    /// Clockwise from the top left corner.
    using Radii = std::array<double, 4>;

    virtual void init(const nlohmann::json& artboard);

    /// These three draw a node into `root`.
    static void createByType(Sprite& root, const nlohmann::json& node);
    static void performGroup(Sprite& root, const nlohmann::json& node);
    static void performShape(Sprite& root, const nlohmann::json& node);
    static void performTransform(DisplayObject& display, const nlohmann::json& node);
    static void drawRoundRectangle(Canvas& canvas, const Rect& rect, const Radii& radii);
    /// A fill that is not solid gets a random colour.
    static Color getColor(const nlohmann::json& fill);
    static Color toRgb(int r, int g, int b);

    std::string version;
};

} // namespace client
