/*
 * Writes a map as a JSON tree of nodes under a single artboard. Small builders make one node each,
 * and the conversion puts them in a fixed order: pictures, the hint group, obstacles, targets.
 * Order carries meaning here, both for what covers what among the pictures and for the numbers of
 * the targets.
 */
#include "maps/Artboard.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ranges>

namespace bake::maps {
namespace {

using nlohmann::json;

// The matrix is the identity apart from tx and ty, so the node is just moved, and its shape is
// given relative to that place.
json shapeNode(const std::string& name, Point place, const json& shape) {
    return {{"type", "shape"},
            {"name", name},
            {"transform", {{"a", 1}, {"b", 0}, {"c", 0}, {"d", 1}, {"tx", place.x}, {"ty", place.y}}},
            {"shape", shape}};
}

json containerNode(const std::string& type, const std::string& name, const json& children) {
    return {{"type", type}, {"name", name}, {type, {{"children", children}}}};
}

json pictureNode(const Picture& picture) {
    const Box box = picture.box;
    json node = shapeNode(picture.name, {box.x, box.y},
                          {{"type", "rect"}, {"x", 0}, {"y", 0}, {"width", box.width}, {"height", box.height}});
    json& fill = node["style"]["fill"];
    fill["type"] = "pattern";
    fill["pattern"]["meta"]["ux"]["uid"] = picture.texture;
    return node;
}

json hidden(json node) {
    node["visible"] = false;
    return node;
}

// Needs at least one point, as the first becomes the origin. The points (100, 50), (140, 50) and
// (140, 90) give the place (100, 50) and a path from (0, 0) over (40, 0) to (40, 40).
json obstacleNode(const Polygon& polygon) {
    const Point origin = polygon.front();
    std::string path;
    for (const Point point : polygon) {
        path += fmt::format("{} {} {} ", path.empty() ? 'M' : 'L', point.x - origin.x, point.y - origin.y);
    }
    return hidden(shapeNode("obstacle", origin, {{"type", "path"}, {"path", path + "Z"}}));
}

json targetNode(Point place) {
    return hidden(shapeNode("target", place, {{"type", "circle"}, {"cx", 0}, {"cy", 0}, {"r", 8}}));
}

} // namespace

std::string Artboard::toJson() const {
    json nodes = json::array();
    for (const Picture& picture : pictures) {
        nodes.push_back(pictureNode(picture));
    }
    nodes.push_back(containerNode("group", "tutor-hint", json::array({pictureNode(tutorHint)})));
    for (const Polygon& obstacle : obstacles) {
        nodes.push_back(obstacleNode(obstacle));
    }
    // The rules number the targets from the last node to the first.
    for (const Point target : targets | std::views::reverse) {
        // Targets 0, 1 and 2 become nodes in the order 2, 1, 0, so the last child is number 0.
        nodes.push_back(targetNode(target));
    }
    return json{{"version", "1.0"}, {"children", json::array({containerNode("artboard", name, nodes)})}}.dump();
}

} // namespace bake::maps
