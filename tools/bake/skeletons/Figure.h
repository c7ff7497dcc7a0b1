#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace bake {

class Sheet;

/// Adds what one source describes (see docs/skeletons.md) to a skeleton's `armatures`, and its pictures to the sheet.
/// `name` keeps its bones apart from those of other sources of the same armature. Throws with the reason.
void readFigure(const std::string& name, const std::string& source, nlohmann::json& armatures, Sheet& sheet);

} // namespace bake
