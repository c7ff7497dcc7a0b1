#pragma once

#include "platform/skeleton/SkeletonFactory.h"

namespace client {

/// The skeletons of the books, of the card reveal and of the shine. Parsed on first use, and again after each load.
const platform::SkeletonFactory& bookFactory();

} // namespace client
