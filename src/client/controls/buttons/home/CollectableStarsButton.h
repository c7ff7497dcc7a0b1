#pragma once

#include "client/controls/buttons/home/CollectableExchangeButton.h"

namespace client {

/// The star chest: it counts the stars won in battles, opens at ten, and then rests for a day.
class CollectableStarsButton : public CollectableExchangeButton {
public:
    void update() override;

protected:
    void initialize() override;

private:
    void sliderFactory();
    void titleFactory();
};

} // namespace client
