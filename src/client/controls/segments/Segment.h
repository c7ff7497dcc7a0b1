#pragma once

#include "client/controls/VornsLayout.h"
#include "client/controls/segments/ISegment.h"

namespace client {

/// The base of every page of the dashboard and of the social page.
class Segment : public VornsLayout, public ISegment {
public:
    /// An override calls this one first.
    void init() override { initializeStarted = true; }
    void updateData() override {}
    void focus() override {}
};

} // namespace client
