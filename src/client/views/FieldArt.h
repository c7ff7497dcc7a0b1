#pragma once

#include "client/models/Shared.h"
#include "platform/display/MovieClip.h"

/// How the pictures of figures, bullets and effects are put on the field. Each is a square of any resolution.
namespace client::FieldArt {

/// The side of a square in field units.
constexpr double SIZE = 512;
/// The share of a square that lies above the point where it touches the ground.
constexpr double PIVOT_Y = 0.65;

/// Gives a picture its size on the field, with the pivot on the ground, `extraY` of its own units lower than usual.
void stand(DisplayObject& picture, double extraY = 0);
/// Makes a picture `width` wide around its middle.
void centre(DisplayObject& picture, double width);

/// Plays the frames of that prefix once at a point of a layer. Unless it `remains`, the clip then disposes itself.
MovieClip& playOnce(Sprite& layer, std::string_view prefix, double fps, Point at, bool remains = false);

} // namespace client::FieldArt
