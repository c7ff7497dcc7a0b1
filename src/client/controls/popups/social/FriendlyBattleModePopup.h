#pragma once

#include "client/controls/popups/AbstractPopup.h"

namespace client {

/// The first two challenges, as the modes of a clan battle. Sends "select" with the chosen index before it closes.
class FriendlyBattleModePopup : public AbstractPopup {
protected:
    void initialize() override;
};

} // namespace client
