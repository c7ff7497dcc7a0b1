/*
 * Builds circles, boxes and polygons, and gives their bodies mass. The create functions keep the
 * coordinates as given and leave `tessel` null. `computeMass` needs `tessel`: for a polygon it
 * moves the vertices around their centroid and the body by the same amount the other way, so the
 * outline stays where it was. For a path, a walk around the hull yields only a number, and that
 * many points are taken from the start of the path in their own order.
 */
#include "tessels/Shape.h"

#include "base/Text.h"
#include "tessels/Tessel.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace tessels {
namespace {

struct Point {
    double x;
    double y;
};

double readCoordinate(const std::string& word) {
    const auto value = base::parseReal(word);
    // An infinite or NaN coordinate could turn the cross products of the hull walk into NaN, with
    // which every comparison there is false.
    if (!value || !std::isfinite(*value))
        throw std::invalid_argument("a path has \"" + word + "\" where a number belongs");
    return *value;
}

std::vector<Point> readPoints(std::span<const std::string> path) {
    std::vector<Point> points;
    // The letter of each triplet is skipped unread, and an incomplete triplet at the end is
    // ignored: 7 words give 2 points.
    for (std::size_t word = 0; word + 2 < path.size(); word += 3)
        points.push_back({readCoordinate(path[word + 1]), readCoordinate(path[word + 2])});
    return points;
}

std::size_t rightmost(const std::vector<Point>& points) {
    std::size_t best = 0;
    // On equal x the smaller y wins, which makes the start a true corner. A point in the middle of
    // an upright edge would be passed over by the walk, which then never came back to its start.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].x > points[best].x || (points[i].x == points[best].x && points[i].y < points[best].y))
            best = i;
    return best;
}

std::size_t nextOnHull(const std::vector<Point>& points, std::size_t current) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A candidate equal to the current point gives no direction to compare with, so the next
        // index replaces it untested.
        if (next == current) {
            next = i;
            continue;
        }
        const Point e1{points[next].x - points[current].x, points[next].y - points[current].y};
        const Point e2{points[i].x - points[current].x, points[i].y - points[current].y};
        const double cross = e1.x * e2.y - e1.y * e2.x;
        // A negative cross product means that point i lies further out than the candidate. From
        // (2, 0) with candidate (0, 0), the point (0, 2) gives -4 and takes over. On one line the
        // farther point wins, which leaves out points between corners and copies of the current
        // one.
        if (cross < 0 || (cross == 0 && e2.x * e2.x + e2.y * e2.y > e1.x * e1.x + e1.y * e1.y))
            next = i;
    }
    return next;
}

/// Wraps the points like a gift. Rounding can send the walk over nearly collinear points into a circle that misses
/// its start, which shows as more steps than there are points.
int countHullPoints(const std::vector<Point>& points) {
    const std::size_t start = rightmost(points);
    std::size_t current = start;
    // Without points the loop does not run, and an empty path ends in the exception below.
    for (std::size_t count = 1; count <= points.size(); ++count) {
        current = nextOnHull(points, current);
        if (current == start)
            return static_cast<int>(count);
    }
    throw std::invalid_argument("the points of a path have no hull");
}

} // namespace

Shape Shape::create_circle(double radius) {
    Shape circle;
    circle.radius = radius;
    return circle;
}

Shape Shape::create_box(double hw, double hh) {
    Shape box = polygon(4);
    box.radius = std::max(hw, hh);
    // The vertices run in the direction that gives `centre` a positive area, 4 * hw * hh, and each
    // normal points out of the edge that starts at the same index.
    box.vertices = {-hw, -hh, hw, -hh, hw, hh, -hw, hh};
    box.normals = {0, -1, 1, 0, 0, 1, -1, 0};
    return box;
}

Shape Shape::create_poly(std::span<const std::string> path) {
    const std::vector<Point> points = readPoints(path);
    Shape poly = polygon(countHullPoints(points));
    for (int i = 0; i < poly.vertexCount; ++i) {
        const double dx = points[poly.next(i)].x - points[i].x;
        const double dy = points[poly.next(i)].y - points[i].y;
        poly.set(i, points[i].x, points[i].y);
        // (dy, -dx) is the edge turned by a quarter. It points outwards only if the points run in
        // the direction of positive area, as those of `create_box` do.
        poly.setNormal(i, CMath::vector_normalizeX(dy, -dx), CMath::vector_normalizeY(dy, -dx));
    }

    // Starting from 0 makes negative coordinates count as 0. The points (0, 0), (3, 0) and (3, 4)
    // give the corner (3, 4) and the radius 5.
    Point corner{0, 0};
    for (const Point& point : points)
        corner = {std::max(corner.x, point.x), std::max(corner.y, point.y)};
    poly.radius = std::sqrt(corner.x * corner.x + corner.y * corner.y);
    return poly;
}

Shape Shape::polygon(int vertexCount) {
    Shape poly;
    poly.type = TYPE_POLY;
    poly.vertexCount = vertexCount;
    poly.vertices.resize(2 * vertexCount);
    poly.normals.resize(2 * vertexCount);
    return poly;
}

void Shape::computeMass(double density) {
    if (type == TYPE_CIRCLE)
        return tessel->setMass(std::numbers::pi * (radius * radius) * density);
    // `centre` is called for its shift of vertices and body as much as for the area.
    tessel->setMass(density * centre());
    CMath::matrix_rotate(matrix, 0);
}

double Shape::centre() {
    double area = 0;
    Point sum{0, 0};
    for (int i = 0; i < vertexCount; ++i) {
        const int j = next(i);
        // The signed area of the triangle with the origin. For the square (0, 0), (2, 0), (2, 2),
        // (0, 2) these are 0, 2, 2 and 0, together 4, and the weighted sums lead to the centroid
        // (1, 1).
        const double triangle = (getX(i) * getY(j) - getY(i) * getX(j)) / 2;
        area += triangle;
        sum.x += (getX(i) + getX(j)) * triangle / 3;
        sum.y += (getY(i) + getY(j)) * triangle / 3;
    }

    const Point centroid{sum.x / area, sum.y / area};
    // An area of 0 shows here as infinity or NaN, before any vertex or the body has moved.
    if (!std::isfinite(centroid.x) || !std::isfinite(centroid.y))
        throw std::invalid_argument("a polygon has no area");
    for (int i = 0; i < vertexCount; ++i)
        set(i, getX(i) - centroid.x, getY(i) - centroid.y);
    // Makes up for the shift above: a vertex at 10 on a body at 100 with the centroid at 4 becomes
    // 6 on 104, still 110 in the world.
    tessel->x += centroid.x;
    tessel->y += centroid.y;
    return area;
}

void Shape::set(int index, double x, double y) {
    setX(index, x);
    setY(index, y);
}

void Shape::setNormal(int index, double x, double y) {
    setNormalX(index, x);
    setNormalY(index, y);
}

} // namespace tessels
