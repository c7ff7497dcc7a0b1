#pragma once

#include "client/controls/buttons/home/CollectableButton.h"

namespace client {

/// Ready once any quest is passed. It keeps the quests' progress up to date.
class CollectableQuestsButton : public CollectableButton {
public:
    void update() override;

protected:
    void initialize() override;

private:
    void check();

    Handle recheck_;
};

} // namespace client
