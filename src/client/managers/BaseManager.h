#pragma once

#include "base/EventDispatcher.h"

namespace client {

/// The base of the services that have nothing on the stage.
class BaseManager : public base::EventDispatcher {};

} // namespace client
