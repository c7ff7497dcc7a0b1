#pragma once

#include "client/controls/popups/ConfirmPopup.h"

namespace client {

/// Counts the seconds of a maintenance down and then closes; with `forceClose`, closing it ends the game.
class UnderMaintenancePopup : public ConfirmPopup {
public:
    explicit UnderMaintenancePopup(int waitTime, bool forceClose = true);

    void close(bool dispose = true) override;

protected:
    void initialize() override;

private:
    void tick();

    int waitTime_;
    bool forceClose_;
    Handle timer_;
};

} // namespace client
