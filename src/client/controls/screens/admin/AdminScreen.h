#pragma once

#include "client/controls/screens/ListScreen.h"

namespace client {

/// The menu of the administration tools, whose texts are not localised.
class AdminScreen : public ListScreen {
protected:
    void initialize() override;
    void list_changeHandler() override;
};

} // namespace client
