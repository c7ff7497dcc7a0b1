#pragma once

#include <span>

#include "common/Image.h"
#include "rigs/Camera.h"
#include "rigs/Rig.h"

namespace bake::rigs {

/// From a colour and an alpha between 0 and 1.
Pixel toPixel(Vec3 color, float alpha = 1);

/// Draws pieces like a cartoon: a lit and a shadow side, dark outlines and smooth edges. One picture for each team.
std::array<Image, 2> drawToon(std::span<const Piece> pieces, const Camera& camera);

} // namespace bake::rigs
