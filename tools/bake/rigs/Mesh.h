#pragma once

#include <array>
#include <vector>

#include "rigs/Geometry.h"

namespace bake::rigs {

/// The triangles of one solid. Normals tell the outside; the order of a triangle's corners means nothing.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };

    /// A point of a flat outline. For a lathe x is the radius.
    struct Point {
        float x = 0;
        float z = 0;
    };

    /// A point on the centre line of a tube or a rod.
    struct Knot {
        Vec3 position;
        float radius = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;

    static Mesh ball(Vec3 radii);
    /// The upper half of a ball, closed below.
    static Mesh dome(Vec3 radii);
    static Mesh box(Vec3 size, float cornerRadius);
    /// A torus around z.
    static Mesh ring(float radius, float thickness);
    /// A profile, listed from the bottom up, spun around z. With `sides` it has that many flat faces.
    static Mesh lathe(std::vector<Point> profile, int sides = 0);
    /// A straight cylinder or cone with bevelled ends.
    static Mesh rod(const Knot& from, const Knot& to);
    /// A smooth curve through two or more knots, with round ends.
    static Mesh tube(const std::vector<Knot>& knots);
    /// An outline that does not cross itself, given a thickness along y.
    static Mesh plate(std::vector<Point> outline, float thickness);
};

} // namespace bake::rigs
