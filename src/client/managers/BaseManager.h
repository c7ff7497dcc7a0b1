#pragma once

#include "base/EventDispatcher.h"
#include "client/models/Shared.h"

namespace client {

/// The base of the services that have nothing on the stage. Like the screens, they reach the game through Shared.h.
class BaseManager : public base::EventDispatcher {};

} // namespace client
