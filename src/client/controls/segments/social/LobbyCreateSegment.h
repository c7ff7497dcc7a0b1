#pragma once

#include "client/controls/segments/Segment.h"

namespace client {

class LobbyForm;

/// The form that founds a clan. Bubbles "update" once the server has made it.
class LobbyCreateSegment : public Segment {
protected:
    void initialize() override;

private:
    void createButton_triggeredHandler();

    Ref<LobbyForm> form_;
    Handle waiting_;
};

} // namespace client
