#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "core/others/TrophyReward.h"

namespace client {

/// A reward on the trophy road as it stands when the button is built, named "reward-<step>". While it can be claimed
/// it pulses, and a tap sends "select".
class RoadRewardButton : public SimpleLayoutButton {
public:
    static constexpr double WIDTH = 660;
    static constexpr double HEIGHT = 340;

    explicit RoadRewardButton(const core::TrophyReward& reward) : reward_(reward) {}

protected:
    void initialize() override;

private:
    void addPicture();
    void pulse();

    core::TrophyReward reward_;
};

} // namespace client
