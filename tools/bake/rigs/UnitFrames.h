#pragma once

#include "common/Atlas.h"
#include "rigs/Source.h"

namespace bake::rigs {

/// A card's walk and attack in five directions and both colours, as "101/0/m_045_03", and its still "101/0/base".
std::vector<Frame> unitFrames(const Source& source, const std::string& type);

} // namespace bake::rigs
