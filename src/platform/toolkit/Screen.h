#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {

/// One page of a `StackScreenNavigator`, which gives it its size.
class Screen : public LayoutGroup {
protected:
    /// Runs for a press of the back key that nothing else has handled, while this is the active screen.
    std::function<void()> backButtonHandler;

private:
    friend class StackScreenNavigator;
};

} // namespace platform
