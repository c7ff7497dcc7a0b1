/*
 * Tests two bodies for contact and writes the result into a `Contacts`. A table picks the check by
 * the two shape types: circles are compared by the distance of their centres, a circle and a
 * polygon in the polygon's own frame. There the face that the circle's centre lies furthest
 * outside of decides whether a face or a corner is touched. Normal and penetration mean something
 * only when `count` is 1, since a miss may leave old or partial values in them.
 */
#include "tessels/Collision.h"

#include "tessels/Contacts.h"
#include "tessels/Tessel.h"

namespace tessels {
namespace {

/// A circle in the frame of a polygon.
struct Disc {
    double x;
    double y;
    double radius;
};

Disc discInFrame(const Tessel& circle, const Tessel& polygon) {
    // The transpose is the inverse only of a pure rotation, so the matrix must not scale.
    Matrix inverse = polygon.shape.matrix;
    CMath::matrix_transpose(inverse);
    const double x = circle.x - polygon.x;
    const double y = circle.y - polygon.y;
    return {CMath::matrix_transformX(inverse, x, y), CMath::matrix_transformY(inverse, x, y), circle.shape.radius};
}

/// Whether the disc's centre lies at or before vertex `from` on the way to vertex `to`.
bool isBefore(const Disc& disc, const Shape& poly, int from, int to) {
    // The sign of the dot product tells the side. With `from` at (0, 0), `to` at (10, 0) and the
    // centre at (-2, 3) it is -20, so the centre lies before `from`.
    const double alongX = (disc.x - poly.getX(from)) * (poly.getX(to) - poly.getX(from));
    const double alongY = (disc.y - poly.getY(from)) * (poly.getY(to) - poly.getY(from));
    return alongX + alongY <= 0;
}

void touchFace(Contacts& contact, const Shape& poly, int face) {
    contact.count = 1;
    // The polygon's normals point outwards. Turned round, they point from the circle, the first
    // body of `checkCP`, towards the polygon.
    contact.normalX = -CMath::matrix_transformX(poly.matrix, poly.getNormalX(face), poly.getNormalY(face));
    contact.normalY = -CMath::matrix_transformY(poly.matrix, poly.getNormalX(face), poly.getNormalY(face));
}

void touchVertex(Contacts& contact, const Disc& disc, const Shape& poly, int vertex) {
    const double x = poly.getX(vertex) - disc.x;
    const double y = poly.getY(vertex) - disc.y;
    // A circle can reach the lines of both faces and still miss their corner: radius 5 at offsets
    // 4 and 4 gives 32 > 25. `count` then keeps the 0 that `checkCP` has set.
    if (x * x + y * y > disc.radius * disc.radius)
        return;
    const double worldX = CMath::matrix_transformX(poly.matrix, x, y);
    const double worldY = CMath::matrix_transformY(poly.matrix, x, y);
    contact.count = 1;
    // y is normalised against the already normalised x, so this is no unit vector. Every participant of a battle
    // must round corners in just this way.
    contact.normalX = CMath::vector_normalizeX(worldX, worldY);
    // For (3, 4) the x is 0.6 and the y is 4 / sqrt(0.36 + 16), about 0.989, where a unit vector
    // has 0.8. The order of these two lines matters for that.
    contact.normalY = CMath::vector_normalizeY(contact.normalX, worldY);
}

} // namespace

// The row is the type of the first body, the column that of the second, so the order must match
// the values of `TYPE_CIRCLE` and `TYPE_POLY`.
const Collision::Method Collision::methods[2][2] = {{&Collision::checkCC, &Collision::checkCP},
                                                    {&Collision::checkPC, &Collision::checkCC}};

bool Collision::check(const Tessel& a, const Tessel& b) {
    dx_ = b.x - a.x;
    dy_ = b.y - a.y;
    distance_ = std::sqrt(dx_ * dx_ + dy_ * dy_);
    radiuses_ = a.shape.radius + b.shape.radius;
    return distance_ <= radiuses_;
}

void Collision::checkCC(Contacts& contact, const Tessel& a, const Tessel& b) {
    contact.count = check(a, b) ? 1 : 0;
    if (contact.count == 0)
        return;
    // Bodies on the same spot have no direction between them, and dividing by the distance would
    // give NaN. The x axis serves instead.
    const bool concentric = distance_ == 0;
    contact.penetration = concentric ? a.shape.radius : radiuses_ - distance_;
    contact.normalX = concentric ? 1 : dx_ / distance_;
    contact.normalY = concentric ? 0 : dy_ / distance_;
}

void Collision::checkCP(Contacts& contact, const Tessel& circle, const Tessel& polygon) {
    contact.count = 0;
    const Shape& poly = polygon.shape;
    const Disc disc = discInFrame(circle, polygon);

    double separation = -100000;
    int face = 0;
    for (int i = 0; i < poly.vertexCount; ++i) {
        const double candidate = poly.separation(i, disc.x, disc.y);
        // One face line further away than the radius proves the two apart, so the other faces need
        // no look.
        if (candidate > disc.radius)
            return;
        // On a tie the earlier face wins; a circle in the middle of a square is assigned to face
        // 0.
        if (candidate > separation) {
            separation = candidate;
            face = i;
        }
    }

    // The centre lies inside the polygon or practically on a face. The depth is then the radius,
    // however deep the centre is, and corners are not considered.
    if (separation < CMath::EPSILON) {
        contact.penetration = disc.radius;
        return touchFace(contact, poly, face);
    }

    // This depth holds for corners too, measured to the line of the face: a centre 3 beside and 4
    // outside a corner with radius 6 gets 2, although the corner is 5 away.
    contact.penetration = disc.radius - separation;
    const int end = poly.next(face);
    if (isBefore(disc, poly, face, end))
        touchVertex(contact, disc, poly, face);
    else if (isBefore(disc, poly, end, face))
        touchVertex(contact, disc, poly, end);
    else
        touchFace(contact, poly, face);
}

void Collision::checkPC(Contacts& contact, const Tessel& polygon, const Tessel& circle) {
    checkCP(contact, circle, polygon);
    if (contact.count > 0) {
        contact.normalX = -contact.normalX;
        contact.normalY = -contact.normalY;
    }
}

} // namespace tessels
