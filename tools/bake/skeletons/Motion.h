#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace bake {

/// Gives the full name of a bone that a source names; throws for an unknown one.
using BoneLookup = std::function<std::string(const std::string&)>;

/// Turns the lines of an `animation` element (see docs/skeletons.md) into an animation of a skeleton file.
/// Throws with the faulty line.
nlohmann::json readMotion(const std::string& lines, double duration, const BoneLookup& boneNamed);

} // namespace bake
