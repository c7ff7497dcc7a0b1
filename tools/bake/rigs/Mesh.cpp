/*
 * Builds the triangle meshes of the basic solids. Each solid is a grid of vertices that sleeve()
 * joins row by row; round ones get there by spinning a profile with spun(), while box, tube and
 * plate compute their rows directly. A rod is a lathe laid along its line, and a plate adds two
 * flat faces cut by triangulate(). A sleeve has no lids, so a solid is closed by shrinking its end
 * rows to a point, by letting them meet, or by such faces. Hard edges come from two rows at the
 * same place with different normals.
 */
#include "rigs/Mesh.h"

#include <numeric>
#include <utility>

namespace bake::rigs {
namespace {

using Point = Mesh::Point;
using Vertex = Mesh::Vertex;

/// Two faces of a lathe blend into each other when the cosine between their normals is above this.
constexpr float SMOOTH_JOIN = 0.72f;
// Pieces of curve between two knots.
constexpr int TUBE_STEPS = 5;
/// Steps of a quarter circle, at a box's corner and at a tube's end.
constexpr int CORNER_STEPS = 4;
/// How far the normals of a plate lean outwards, which shades it like a cushion.
constexpr float PLATE_BULGE = 0.45f;

// Larger solids get more sides: radius 10 gives 23, and from about 33 on it stays at 48.
int sidesFor(float radius) {
    return std::clamp(static_cast<int>(12 + radius * 1.1f), 12, 48);
}

/// Rows of `columns` vertices each, joined into a sleeve.
template <typename VertexAt>
Mesh sleeve(int rows, int columns, VertexAt vertexAt) {
    // A vertex has the index row * columns + column, which plate() relies on. The first row only
    // adds vertices; later ones are joined to the row before. The last column wraps round to the
    // first, so no seam is stored twice. `next` may name a vertex that is pushed only in the
    // following step.
    Mesh mesh;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.vertices.push_back(vertexAt(row, column));
            if (row == 0) {
                continue;
            }
            const int here = row * columns + column;
            const int next = row * columns + (column + 1) % columns;
            mesh.triangles.push_back({here, next, here - columns});
            mesh.triangles.push_back({next, next - columns, here - columns});
        }
    }
    return mesh;
}

/// Spins vertices of the xz plane around z.
Mesh spun(const std::vector<Vertex>& profile, int sides) {
    return sleeve(std::ssize(profile), sides, [&](int row, int column) {
        // The half step turns flat sides towards the axes: four sides have their corners at 45,
        // 135, 225 and 315 degrees.
        const Transform turn = Transform::turn({0, 0, 360 * (column + 0.5f) / sides});
        return Vertex{turn.point(profile[row].position), turn.direction(profile[row].normal)};
    });
}

Mesh transformed(Mesh mesh, const Transform& transform) {
    // Under an uneven scale normals need a map of their own, or they would no longer stand square
    // to the surface. That map changes their length, so they are normalized again.
    const Transform normals = transform.forNormals();
    for (Vertex& vertex : mesh.vertices) {
        vertex = {transform.point(vertex.position), normalized(normals.direction(vertex.normal))};
    }
    return mesh;
}

// Gives each triangle three vertices of its own with one common normal, so that nothing is shaded
// across an edge. The corner order does not tell the outside, so the smooth normals decide whether
// the normal is flipped.
Mesh faceted(const Mesh& smooth) {
    Mesh mesh;
    for (const auto& [i, j, k] : smooth.triangles) {
        const Vertex &a = smooth.vertices[i], &b = smooth.vertices[j], &c = smooth.vertices[k];
        Vec3 normal = normalized(cross(b.position - a.position, c.position - a.position));
        if (dot(normal, a.normal + b.normal + c.normal) < 0) {
            normal = normal * -1;
        }
        const int first = std::ssize(mesh.vertices);
        for (const Vertex& corner : {a, b, c}) {
            mesh.vertices.push_back({corner.position, normal});
        }
        mesh.triangles.push_back({first, first + 1, first + 2});
    }
    return mesh;
}

/// A piece of the unit circle in the xz plane.
std::vector<Vertex> arc(float from, float to, int steps) {
    std::vector<Vertex> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = mix(from, to, static_cast<float>(step) / steps);
        const Vec3 point{std::cos(angle), 0, std::sin(angle)};
        points.push_back({point, point});
    }
    return points;
}

/// Axes whose z is `along` and whose x is as near to `hint` as can be.
Transform axesAlong(Vec3 along, Vec3 hint) {
    // Within about half a degree of parallel the cross product is too short to give a direction,
    // so another hint is made by swapping the axes round: x becomes y. `along` must have length 1.
    if (length(cross(along, hint)) < 0.01f) {
        hint = {hint.z, hint.x, hint.y};
    }
    const Vec3 y = normalized(cross(along, hint));
    return {cross(y, along), y, along};
}

/// To the right of the way from `a` to `b`.
Vec3 outward(Point a, Point b) {
    // From (5, 0) up to (5, 10) this is +x. It therefore points out of a lathe profile listed
    // upwards and out of an anticlockwise outline.
    return normalized({b.z - a.z, 0, a.x - b.x});
}

/// Positive when the three points turn left.
float bend(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

/// Cuts ears off an anticlockwise outline until none is left.
std::vector<std::array<int, 3>> triangulate(const std::vector<Point>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // A corner is an ear when it does not turn right and no point of the outline lies strictly
    // inside its triangle. Points on the triangle's edge do not count, or its own corners would
    // block it. Each cut removes one point and starts the search again from the front, so a square
    // gives two triangles. The loop also ends when a whole round finds no ear.
    for (size_t at = 0; at < left.size() && left.size() >= 3;) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Point a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](Point p) { return bend(a, b, p) > 0 && bend(b, c, p) > 0 && bend(c, a, p) > 0; };
        if (bend(a, b, c) < 0 || std::ranges::any_of(outline, inside)) {
            ++at;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + std::exchange(at, 0));
    }
    return triangles;
}

std::vector<Mesh::Knot> smoothed(const std::vector<Mesh::Knot>& knots) {
    const int last = std::ssize(knots) - 1;
    std::vector<Mesh::Knot> line;
    for (int i = 0; i < last; ++i) {
        // At both ends the missing neighbour is replaced by the end knot itself. The curve passes
        // through the knots, and the radius follows the same curve as the position. Three knots
        // give 2 * 5 + 1 = 11 points; two give a straight line with no points between.
        const auto &a = knots[std::max(i - 1, 0)], &b = knots[i], &c = knots[i + 1], &d = knots[std::min(i + 2, last)];
        const int steps = last == 1 ? 1 : TUBE_STEPS;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            line.push_back({spline(a.position, b.position, c.position, d.position, t),
                            spline(a.radius, b.radius, c.radius, d.radius, t)});
        }
    }
    line.push_back(knots.back());
    return line;
}

} // namespace

Mesh Mesh::ball(Vec3 radii) {
    const int sides = sidesFor(std::max({radii.x, radii.y, radii.z}));
    return transformed(spun(arc(-PI / 2, PI / 2, sides / 2), sides), Transform::scale(radii));
}

Mesh Mesh::dome(Vec3 radii) {
    const int sides = sidesFor(std::max({radii.x, radii.y, radii.z}));
    std::vector<Vertex> profile = arc(0, PI / 2, sides / 4 + 1);
    // The floor is a centre and a rim that face down. The rim point occurs again as the start of
    // the arc, facing sideways, which keeps the edge hard.
    profile.insert(profile.begin(), {{{0, 0, 0}, {0, 0, -1}}, {{1, 0, 0}, {0, 0, -1}}});
    return transformed(spun(profile, sides), Transform::scale(radii));
}

Mesh Mesh::box(Vec3 size, float cornerRadius) {
    // A ball cut into its eight octants, which are pulled apart.
    constexpr int QUARTER = CORNER_STEPS + 1;
    // A corner cannot be rounder than half the shortest side, or `core` would turn negative.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size * 0.5f - Vec3{radius, radius, radius};
    // The last step of a quarter and the first of the next share an angle: steps 4 and 5 both give
    // 90 degrees. Their normals are equal but their corners differ, so the flat side spans the gap
    // between them.
    const auto angle = [](int step) { return (step - step / QUARTER) * PI / 2 / CORNER_STEPS; };
    return sleeve(2 * QUARTER + 2, 4 * QUARTER, [&](int row, int column) {
        const float up = angle(std::clamp(row - 1, 0, 2 * QUARTER - 1)) - PI / 2;
        const Vec3 normal{std::cos(up) * std::cos(angle(column)), std::cos(up) * std::sin(angle(column)), std::sin(up)};
        const int quadrant = column / QUARTER;
        Vec3 corner{quadrant % 3 == 0 ? 1.f : -1.f, quadrant < 2 ? 1.f : -1.f, row > QUARTER ? 1.f : -1.f};
        // The first and last rows shrink to the middle of the bottom and the top, which closes the
        // box.
        if (row == 0 || row > 2 * QUARTER) {
            corner.x = corner.y = 0;
        }
        return Vertex{core * corner + normal * radius, normal};
    });
}

Mesh Mesh::ring(float radius, float thickness) {
    // A full circle whose last point repeats the first, so the sleeve closes on itself without
    // lids.
    std::vector<Vertex> profile = arc(0, 2 * PI, sidesFor(thickness));
    for (Vertex& vertex : profile) {
        vertex.position = vertex.position * thickness + Vec3{radius, 0, 0};
    }
    return spun(profile, sidesFor(radius + thickness));
}

Mesh Mesh::lathe(std::vector<Point> profile, int sides) {
    // An open end is closed by a flat disc: (5, 0), (5, 10) becomes (0, 0), (5, 0), (5, 10), (0,
    // 10). The profile must not be empty.
    if (profile.front().x > 0) {
        profile.insert(profile.begin(), {0, profile.front().z});
    }
    if (profile.back().x > 0) {
        profile.push_back({0, profile.back().z});
    }
    std::vector<Vertex> vertices;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Point from = profile[i - 1], to = profile[i];
        const Vec3 normal = outward(from, to);
        // Below about 44 degrees two faces share a vertex with a blended normal. Beyond that the
        // point is stored twice, once for each face, and the edge stays sharp.
        if (!vertices.empty() && dot(vertices.back().normal, normal) > SMOOTH_JOIN) {
            vertices.back().normal = normalized(vertices.back().normal + normal);
        } else {
            vertices.push_back({{from.x, 0, from.z}, normal});
        }
        vertices.push_back({{to.x, 0, to.z}, normal});
    }
    if (sides > 0) {
        // Here the blended normals only tell faceted() which side is out.
        return faceted(spun(vertices, sides));
    }
    return spun(vertices, sidesFor(std::ranges::max(profile, {}, &Point::x).x));
}

Mesh Mesh::rod(const Knot& from, const Knot& to) {
    const Vec3 way = to.position - from.position;
    const float height = length(way);
    // One bevel serves both ends, so radii 4 and 8 at height 20 give 1, and a pointed end leaves
    // the other without a bevel.
    const float bevel = std::min({from.radius / 4, to.radius / 4, height / 4, 2.5f});
    const std::vector<Point> profile{{0, 0},
                                     {from.radius - bevel, 0},
                                     {from.radius, bevel},
                                     {to.radius, height - bevel},
                                     {to.radius - bevel, height},
                                     {0, height}};
    return transformed(lathe(profile), Transform::move(from.position) * axesAlong(normalized(way), {1, 0, 0}));
}

Mesh Mesh::tube(const std::vector<Knot>& knots) {
    const std::vector<Knot> line = smoothed(knots);
    const int last = std::ssize(line) - 1;
    std::vector<Transform> axes;
    for (int i = 0; i <= last; ++i) {
        // The direction runs from the point before to the point after. Passing on the last x axis
        // as the hint keeps the cross-sections from twisting against each other along the curve.
        const Vec3 along = normalized(line[std::min(i + 1, last)].position - line[std::max(i - 1, 0)].position);
        axes.push_back(axesAlong(along, axes.empty() ? Vec3{1, 0, 0} : axes.back().x));
    }
    const int sides = sidesFor(std::ranges::max(knots, {}, &Knot::radius).radius);
    return sleeve(last + 1 + 2 * CORNER_STEPS, sides, [&](int row, int column) {
        // Four extra rows at either end stay on the end point while `up` goes from -90 to 0
        // degrees, or from 0 to 90, and form the round caps. In between `up` is 0.
        const int at = std::clamp(row - CORNER_STEPS, 0, last);
        const float up = (row - CORNER_STEPS - at) * PI / 2 / CORNER_STEPS;
        const float around = 2 * PI * column / sides;
        const Vec3 normal =
            axes[at].direction({std::cos(up) * std::cos(around), std::cos(up) * std::sin(around), std::sin(up)});
        return Vertex{line[at].position + normal * line[at].radius, normal};
    });
}

Mesh Mesh::plate(std::vector<Point> outline, float thickness) {
    const int count = std::ssize(outline);
    float area = 0;
    for (int i = 0; i < count; ++i) {
        // Sums to twice the signed area. It is negative for a clockwise outline, which is turned
        // round because outward() and triangulate() need an anticlockwise one.
        area += bend({}, outline[i], outline[(i + 1) % count]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }

    // Four rows: the back face, the two edges of the rim, the front face.
    Mesh mesh = sleeve(4, count, [&](int row, int i) {
        const Point point = outline[i];
        const Vec3 out =
            normalized(outward(outline[(i + count - 1) % count], point) + outward(point, outline[(i + 1) % count]));
        const Vec3 face{0, row < 2 ? -1.f : 1.f, 0};
        // Rows 0 and 1 lie at the same place, as do rows 2 and 3. Only their normals differ, so
        // the rim stays sharp against the faces.
        return Vertex{{point.x, face.y * thickness / 2, point.z},
                      row % 3 == 0 ? normalized(face + out * PLATE_BULGE) : out};
    });
    for (const auto& [a, b, c] : triangulate(outline)) {
        // The same triangles serve both faces: row 0 starts at vertex 0 and row 3 at 3 * count.
        for (const int first : {0, 3 * count}) {
            mesh.triangles.push_back({first + a, first + b, first + c});
        }
    }
    return mesh;
}

} // namespace bake::rigs
