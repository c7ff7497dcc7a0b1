#pragma once

#include <string>
#include <vector>

namespace bake::maps {

inline constexpr double FIELD_WIDTH = 900;
inline constexpr double FIELD_HEIGHT = 1200;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

using Polygon = std::vector<Point>;

/// These read an attribute's numbers, which spaces or commas part, and throw for anything else.
std::vector<double> readNumbers(std::string text);
std::vector<Point> readPoints(const std::string& text);
Box readBox(const std::string& text);

/// The obstacles of the whole field: four walls around it, the given ones, and their images under a half turn.
/// The second player sees the same picture with the battle turned round, so nothing else would be fair or look right.
/// Throws for a polygon that is not convex and clockwise, which collisions rely on.
std::vector<Polygon> completeObstacles(const std::vector<Polygon>& given);

/// The targets of both sides by their numbers, from the lower side's: its base, its right and its left side
/// building, and then its way points. A building's target has the number of its unit.
std::vector<Point> completeTargets(const std::vector<Point>& lower);

} // namespace bake::maps
