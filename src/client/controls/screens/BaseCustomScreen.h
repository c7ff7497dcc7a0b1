#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/Screen.h"

namespace client {

/// The base of every screen.
class BaseCustomScreen : public Screen {
protected:
    void initialize() override;
    /// Runs for a press of the back key that no window took; pops the screen.
    virtual void backButtonFunction();
};

} // namespace client
