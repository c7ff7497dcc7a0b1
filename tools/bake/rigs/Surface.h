#pragma once

#include <span>

#include "rigs/Rig.h"

namespace bake::rigs {

/// What is nearest to the camera at each point of a grid of samples.
class Surface {
public:
    static constexpr int NO_PIECE = -1;

    struct Sample {
        float depth = -1e9f; ///< Grows towards the camera.
        int piece = NO_PIECE;
        Vec3 normal{}; ///< x to the right, y down, z towards the camera; of any length.
    };

    /// `view` maps the scene to samples. The grid covers the pieces and `margin` samples around them,
    /// and its edges lie on multiples of `align`.
    Surface(std::span<const Piece> pieces, const Transform& view, int margin, int align);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Row by row.
    const std::vector<Sample>& samples() const { return samples_; }

private:
    void fill(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c, int piece);

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Sample> samples_;
};

} // namespace bake::rigs
