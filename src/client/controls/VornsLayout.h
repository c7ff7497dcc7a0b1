#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/LayoutGroup.h"

namespace client {

/// The base of the game's own widgets, pages and windows.
class VornsLayout : public LayoutGroup {};

} // namespace client
