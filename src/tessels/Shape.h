#pragma once

#include "tessels/CMath.h"

#include <span>
#include <string>
#include <vector>

namespace tessels {

class Tessel;

/// The outline of a body: a circle or a convex polygon.
class Shape {
public:
    static constexpr int TYPE_CIRCLE = 0;
    static constexpr int TYPE_POLY = 1;

    static Shape create_circle(double radius);
    static Shape create_box(double hw, double hh);
    /// From the words of a map path, in triplets of letter, x and y. The hull only decides how many of the path's
    /// first points become vertices. Throws `std::invalid_argument` for points that have no hull.
    static Shape create_poly(std::span<const std::string> path);

    /// Call once, after `tessel` is set.
    void initialize() { computeMass(1); }
    /// Gives the body its mass and moves a polygon's body to the centroid.
    /// Throws `std::invalid_argument` for a polygon without area.
    void computeMass(double density);

    double getX(int index) const { return vertices[2 * index]; }
    double getY(int index) const { return vertices[2 * index + 1]; }
    void setX(int index, double x) { vertices.at(2 * index) = x; }
    void setY(int index, double y) { vertices.at(2 * index + 1) = y; }
    void set(int index, double x, double y);

    double getNormalX(int index) const { return normals[2 * index]; }
    double getNormalY(int index) const { return normals[2 * index + 1]; }
    void setNormalX(int index, double x) { normals.at(2 * index) = x; }
    void setNormalY(int index, double y) { normals.at(2 * index + 1) = y; }
    void setNormal(int index, double x, double y);

    /// The vertex at which the edge from vertex `index` ends.
    int next(int index) const { return index + 1 < vertexCount ? index + 1 : 0; }
    /// How far a point in the polygon's frame lies outside the line of a face.
    double separation(int face, double x, double y) const {
        return getNormalX(face) * (x - getX(face)) + getNormalY(face) * (y - getY(face));
    }

    int type = TYPE_CIRCLE;
    /// Of a polygon, only a rough bound.
    double radius = 0;
    int vertexCount = 0;
    /// x and y in turn; relative to the body once it has its mass.
    std::vector<double> vertices;
    /// x and y in turn; normal i belongs to the edge that starts at vertex i.
    std::vector<double> normals;
    Matrix matrix{1, 0, 0, 1};
    Tessel* tessel = nullptr;

private:
    static Shape polygon(int vertexCount);
    /// Moves the vertices around their centroid and answers the signed area.
    double centre();
};

} // namespace tessels
