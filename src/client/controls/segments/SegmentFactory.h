#pragma once

#include "client/controls/segments/Segment.h"

namespace client {

/// The unbuilt page for an id of `SegmentType`; null for any other number.
Ref<Segment> makeSegment(int id);

} // namespace client
