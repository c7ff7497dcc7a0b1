#pragma once

#include "client/controls/screens/ListScreen.h"

namespace client {

/// The trophy road: every league with its rewards, the highest at the top.
class LeaguesScreen : public ListScreen {
protected:
    void initialize() override;

private:
    void glideToPlayer();
};

} // namespace client
