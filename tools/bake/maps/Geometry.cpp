/*
 * Parses number lists from attributes and completes one side of a battlefield into the whole.
 * Obstacles and targets are given for one half, and the rest follows by turning points half round
 * the middle of the field. Bad input ends in an exception whose message names no file, which is
 * left to the caller.
 */
#include "maps/Geometry.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace bake::maps {
namespace {

/// So thick that no crowd can press a unit past a wall's middle, from where it would be pushed outwards.
constexpr double WALL_THICKNESS = 400;

// For example, (100, 200) turns into (800, 1000).
Point turned(Point point) {
    return {FIELD_WIDTH - point.x, FIELD_HEIGHT - point.y};
}

Polygon rectangle(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Each other point must lie strictly on the inner side of each edge, which is the right hand of a
// clockwise walk when y points down. Points in line with an edge fail, as does a star that crosses
// itself. Fewer than three points skip the test and fail at the end.
bool isConvexAndClockwise(const Polygon& polygon) {
    for (std::size_t edge = 0; edge < polygon.size(); ++edge) {
        const Point from = polygon[edge];
        const Point to = polygon[(edge + 1) % polygon.size()];
        for (std::size_t ahead = 2; ahead < polygon.size(); ++ahead) {
            const Point other = polygon[(edge + ahead) % polygon.size()];
            if ((to.x - from.x) * (other.y - from.y) <= (to.y - from.y) * (other.x - from.x)) {
                return false;
            }
        }
    }
    return polygon.size() >= 3;
}

} // namespace

std::vector<double> readNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    // The loop stops at the end of the text or at something that is no number, and eof tells the
    // two apart. An empty text gives an empty list.
    if (!stream.eof()) {
        throw std::runtime_error("'" + text + "' is not a list of numbers");
    }
    return numbers;
}

std::vector<Point> readPoints(const std::string& text) {
    const std::vector<double> numbers = readNumbers(text);
    if (numbers.empty() || numbers.size() % 2 != 0) {
        throw std::runtime_error("'" + text + "' is not a list of points");
    }
    std::vector<Point> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        points.push_back({numbers[i], numbers[i + 1]});
    }
    return points;
}

Box readBox(const std::string& text) {
    const std::vector<double> numbers = readNumbers(text);
    if (numbers.size() != 4) {
        throw std::runtime_error("'" + text + "' is not a box: x, y, width and height");
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<Polygon> completeObstacles(const std::vector<Polygon>& given) {
    // The top and the left wall are enough, as their images are the bottom and the right one.
    std::vector<Polygon> half{rectangle(-WALL_THICKNESS, -WALL_THICKNESS, FIELD_WIDTH + WALL_THICKNESS, 0),
                              rectangle(-WALL_THICKNESS, -WALL_THICKNESS, 0, FIELD_HEIGHT + WALL_THICKNESS)};
    half.insert(half.end(), given.begin(), given.end());

    std::vector<Polygon> obstacles;
    for (const Polygon& polygon : half) {
        if (!isConvexAndClockwise(polygon)) {
            throw std::runtime_error("an obstacle must be convex, with its points in clockwise order");
        }
        Polygon image = polygon;
        std::ranges::transform(image, image.begin(), turned);
        obstacles.push_back(polygon);
        // An obstacle in the middle can be its own image with the corners in another order, so the
        // order is ignored: a rectangle from (400, 550) to (500, 650) is added once.
        if (!std::ranges::is_permutation(image, polygon)) {
            obstacles.push_back(image);
        }
    }
    return obstacles;
}

std::vector<Point> completeTargets(const std::vector<Point>& lower) {
    constexpr std::size_t BUILDINGS = 3;
    if (lower.size() < BUILDINGS) {
        throw std::runtime_error("the targets of the base and of both side buildings are needed");
    }
    const Point base = lower[0];
    const Point right = lower[1];
    const Point left = lower[2];
    // The upper side's buildings swap places: a left one at x = 200 has its image at x = 700, on
    // the right of the picture. Even numbers belong to the lower side and odd ones to the upper,
    // way points included.
    std::vector<Point> targets{base, turned(base), right, turned(left), left, turned(right)};
    for (std::size_t i = BUILDINGS; i < lower.size(); ++i) {
        targets.insert(targets.end(), {lower[i], turned(lower[i])});
    }
    return targets;
}

} // namespace bake::maps
