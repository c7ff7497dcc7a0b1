#pragma once

#include "client/controls/screens/ListScreen.h"

namespace client {

/// The bans of one player. A tap opens the profile.
class BanndsScreen : public ListScreen {
public:
    static void open(int target);

    /// The player's id.
    int target = 0;

protected:
    void initialize() override;
    void list_changeHandler() override;
};

} // namespace client
