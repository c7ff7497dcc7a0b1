#pragma once

#include "core/utils/maps/IntCardMap.h"

namespace core {

/// The two battle decks by side.
using IntIntCardMap = IntObjectMap<IntCardMap>;

} // namespace core
