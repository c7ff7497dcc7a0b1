#pragma once

#include "common/Atlas.h"
#include "rigs/Source.h"

namespace bake::rigs {

/// The frames of every `bullet`, `hit`, `summon`, `death` and `still` of a source, under the names the client asks for.
std::vector<Frame> effectFrames(const Source& source);

} // namespace bake::rigs
