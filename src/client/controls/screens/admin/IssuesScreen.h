#pragma once

#include "client/controls/screens/SimpleScreen.h"

namespace client {

/// The inbox of the support account, whose threads an administrator answers in its name.
class IssuesScreen : public SimpleScreen {
protected:
    void initialize() override;
};

} // namespace client
