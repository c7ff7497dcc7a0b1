/*
 * Draws triangles into a grid that keeps the nearest sample at each point. The constructor moves
 * every vertex into sample space, sizes the grid around them all, and only then calls fill for
 * each triangle, which can therefore write without checking bounds. Without pieces the grid stays
 * empty, with all sizes 0.
 */
#include "rigs/Surface.h"

#include <stdexcept>

namespace bake::rigs {
namespace {

/// Further from the picture's corner than this, a shape is a slip of the pen that would exhaust the memory.
constexpr float MAX_DISTANCE = 8000;
/// Triangles overlap by this share, so that rounding leaves no hole between two of them.
constexpr float SEAM = 1e-3f;

} // namespace

Surface::Surface(std::span<const Piece> pieces, const Transform& view, int margin, int align) {
    if (pieces.empty()) {
        return;
    }

    std::vector<Mesh::Vertex> vertices;
    Vec3 low{MAX_DISTANCE, MAX_DISTANCE}, high{-MAX_DISTANCE, -MAX_DISTANCE};
    for (const Piece& piece : pieces) {
        const Transform points = view * piece.transform;
        // Normals need their own transform, as an uneven scale would tilt them off the surface.
        const Transform normals = points.forNormals();
        for (const Mesh::Vertex& vertex : piece.mesh->vertices) {
            const Vec3 p = points.point(vertex.position);
            // The negated test also catches coordinates that are not numbers, before they can
            // reach the size of the grid.
            if (!(std::abs(p.x) + std::abs(p.y) < MAX_DISTANCE)) {
                throw std::runtime_error("a shape lies far outside the picture");
            }
            vertices.push_back({p, normalized(normals.direction(vertex.normal))});
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }

    // Rounds down below zero too: -5 with align 4 gives -8, where a plain cast would give -4 and
    // cut the shape.
    const auto alignDown = [&](float value) { return static_cast<int>(std::floor(value / align)) * align; };
    left_ = alignDown(low.x - margin);
    top_ = alignDown(low.y - margin);
    // One more step puts the edge beyond the highest point: 9 with align 4 gives 8 + 4 = 12.
    width_ = alignDown(high.x + margin) + align - left_;
    height_ = alignDown(high.y + margin) + align - top_;
    samples_.resize(static_cast<size_t>(width_) * height_);

    const Mesh::Vertex* own = vertices.data();
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        for (const auto& [a, b, c] : pieces[piece].mesh->triangles) {
            fill(own[a], own[b], own[c], piece);
        }
        // All vertices lie end to end in piece order, while triangles count from their own piece's
        // first vertex.
        own += pieces[piece].mesh->vertices.size();
    }
}

void Surface::fill(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c, int piece) {
    // A triangle with even one corner towards the camera is kept, so that rounded shapes stay
    // closed at their edge.
    if (a.normal.z < 0 && b.normal.z < 0 && c.normal.z < 0) {
        return;
    }
    // Measured from the centre of the grid's first sample, so that whole numbers fall on sample
    // centres.
    const Vec3 corner = a.position - Vec3{left_ + 0.5f, top_ + 0.5f, 0};
    const Vec3 toB = b.position - a.position, toC = c.position - a.position;
    const float area = toB.x * toC.y - toB.y * toC.x;
    // Seen edge-on it covers nothing, and its area could not be divided by.
    if (std::abs(area) < 1e-4f) {
        return;
    }

    const auto [minX, maxX] = std::minmax({0.f, toB.x, toC.x});
    const auto [minY, maxY] = std::minmax({0.f, toB.y, toC.y});
    const int lastX = static_cast<int>(corner.x + maxX), lastY = static_cast<int>(corner.y + maxY);
    const float perArea = 1 / area;
    for (int y = static_cast<int>(corner.y + minY) + 1; y <= lastY; ++y) {
        for (int x = static_cast<int>(corner.x + minX) + 1; x <= lastX; ++x) {
            const float dx = x - corner.x, dy = y - corner.y;
            // The weights of corners b and c; a gets the rest. Dividing by the signed area makes
            // either winding work.
            const float u = (dx * toC.y - dy * toC.x) * perArea, v = (dy * toB.x - dx * toB.y) * perArea;
            if (u < -SEAM || v < -SEAM || u + v > 1 + SEAM) {
                continue;
            }
            const float depth = corner.z + toB.z * u + toC.z * v;
            Sample& sample = samples_[y * width_ + x];
            // At equal depth the earlier piece stays.
            if (depth > sample.depth) {
                sample = {depth, piece, a.normal * (1 - u - v) + b.normal * u + c.normal * v};
            }
        }
    }
}

} // namespace bake::rigs
