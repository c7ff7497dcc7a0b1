#pragma once

#include "maps/Geometry.h"

#include <string>
#include <vector>

namespace bake::maps {

/// A texture of the map's atlas and the part of the field that it covers.
struct Picture {
    std::string name;
    std::string texture;
    Box box;
};

/// A map as the game reads it: the rules take the obstacles and targets, the battle view draws the rest.
struct Artboard {
    std::string name;
    /// From the bottom up.
    std::vector<Picture> pictures;
    Picture tutorHint;
    std::vector<Polygon> obstacles;
    /// By their numbers.
    std::vector<Point> targets;

    std::string toJson() const;
};

} // namespace bake::maps
