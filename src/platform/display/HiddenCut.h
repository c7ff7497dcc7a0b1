#pragma once

// Private to the renderer: what is left of the quads drawn beneath its kept layers.

#include "platform/display/Layer.h"

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

/// Leaves out of the list's quads that lie beneath a held layer what its solid pixels will hide: a rectangle drawn
/// straight becomes the few rectangles around them. When something is cut, `vertices` becomes the quads so cut and
/// `starts` tells where the pieces of each of the list's quads begin in them, in quads, and where the last one ends;
/// when nothing is, `vertices` stays as it is and `starts` empty.
void cutHidden(const DrawList& list, std::span<const Layer> layers, std::vector<DrawList::Vertex>& vertices,
               std::vector<std::size_t>& starts);

} // namespace platform
