#pragma once

#include "client/controls/screens/ListScreen.h"

namespace client {

/// Lets the player pick the challenge that the battle button starts.
class ChallengesScreen : public ListScreen {
protected:
    void initialize() override;

private:
    void list_triggeredHandler(const Event& event);
};

} // namespace client
