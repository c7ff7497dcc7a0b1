#pragma once

#include "common/Image.h"
#include "rigs/Source.h"

namespace bake::rigs {

/// A card's picture: the scene under its `portrait` statement, or else its figure, posed by the motions that the
/// statement names, before a sunburst.
Image drawPortrait(const Source& source);

} // namespace bake::rigs
