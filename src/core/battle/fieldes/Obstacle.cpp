/*
 * Builds a static collision body from a map node, with its place from the node's transform and its
 * outline from the node's shape.
 */
#include "core/battle/fieldes/Obstacle.h"

#include "base/Text.h"

#include <nlohmann/json.hpp>

namespace core {

Obstacle::Obstacle(const nlohmann::json& node) : Tessel(Placement{}) {
    x = node.at("transform").at("tx").get<double>();
    y = node.at("transform").at("ty").get<double>();

    const auto& outline = node.at("shape");
    const auto type = outline.at("type").get<std::string>();
    if (type == "rect") {
        const double halfWidth = outline.at("width").get<double>() / 2;
        const double halfHeight = outline.at("height").get<double>() / 2;
        // The node places a rect by its corner, the body by its centre: a tx of 100 and a width of
        // 60 give x 130.
        x += halfWidth;
        y += halfHeight;
        setShape(tessels::Shape::create_box(halfWidth, halfHeight));
    } else if (type == "path") {
        setShape(tessels::Shape::create_poly(base::split(outline.at("path").get<std::string>(), " ")));
    } else {
        throw std::invalid_argument("an obstacle has the unknown shape \"" + type + "\"");
    }
    setStatic();
}

} // namespace core
