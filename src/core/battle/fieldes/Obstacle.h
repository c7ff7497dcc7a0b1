#pragma once

#include "tessels/Tessel.h"

#include <nlohmann/json_fwd.hpp>

namespace core {

/// A wall of the map: a box or a polygon that nothing moves.
class Obstacle : public tessels::Tessel {
public:
    /// From an "obstacle" node of a map, of whose transform only the translation counts. Throws for a node that is
    /// no proper "rect" or "path".
    explicit Obstacle(const nlohmann::json& node);
};

} // namespace core
