#pragma once

#include "rigs/Geometry.h"

namespace bake::rigs {

/// The field is seen from this many degrees above the horizon, which shortens the ground to 0.766.
inline constexpr float FIELD_ELEVATION = 50;

/// The client shows a unit, a bullet, a summon and a death this many field units wide,
/// and all but the bullet with the ground this far down the frame.
inline constexpr float FRAME_SPAN = 512;
inline constexpr float GROUND_PIVOT = 0.65f;
/// The line around a figure, in field units.
inline constexpr float OUTLINE = 2.8f;

/// A parallel projection of a scene on a picture.
struct Camera {
    int width = 0;
    int height = 0;
    Vec3 pivot{};   ///< The pixel at which the scene's origin lies.
    float zoom = 1; ///< Pixels for a unit of the scene.
    float elevation = FIELD_ELEVATION;
    float depth = 1;   ///< Stretches the ground away from the camera.
    float outline = 2; ///< In pixels.
    int samples = 3;   ///< Along the edge of a pixel.

    /// Tips the scene back from the camera, and gives the ground half of the depth again that this takes from it.
    void lean(float degrees) {
        const float before = std::sin(elevation * PI / 180);
        elevation -= degrees;
        depth = std::sqrt(before / std::sin(elevation * PI / 180));
    }

    /// For a square frame that is shown `span` field units wide, with the origin `pivotY` of the way down.
    static Camera framing(int frame, float span, float pivotY) {
        const float zoom = frame / span;
        return {.width = frame,
                .height = frame,
                .pivot = {frame / 2.f, frame * pivotY},
                .zoom = zoom,
                .outline = OUTLINE * zoom};
    }
};

} // namespace bake::rigs
