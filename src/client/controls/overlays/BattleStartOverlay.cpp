/*
 * Shows two name ribbons, the axis side above the allise side, and closes by itself.
 * Initialization builds them and starts the timer that leads to `disappear()`. The ribbons hang in
 * one container so that they leave together, while the backdrop fades on its own.
 */
#include "client/controls/overlays/BattleStartOverlay.h"

#include "client/controls/battle/BattleHUD.h"
#include "client/controls/headers/BattleHeader.h"
#include "core/Player.h"

namespace client {

BattleStartOverlay::BattleStartOverlay(const BattleData& battleData)
    : allise_(battleData.allise), axis_(battleData.axis) {
    closeOnStage = false;
}

void BattleStartOverlay::initialize() {
    BaseOverlay::initialize();
    setName("battle-start");
    fillStage();
    container_ = add<LayoutGroup>(Anchor{.left = 48, .right = 48, .height = stageHeight()});

    const std::string axisName = BattleHUD::getAxisName(player().get_battleswins(), axis_.name);
    const std::string alliseName = BattleHUD::getAlliseName(allise_.name);
    container_->add<BattleHeader>(axisName, false, Anchor{.top = 300, .left = 100, .right = 100});
    container_->add<BattleHeader>(alliseName, true, Anchor{.top = 800, .left = 100, .right = 100});
    after(2s, [this] { disappear(); });
}

void BattleStartOverlay::disappear() {
    tween(*container_, 0.6s, Ease::InBack).to(Prop::alpha, 0).to(Prop::y, -192);
    tween(*overlay_, 0.5s).to(Prop::alpha, 0);
    // The wait outlasts the longer tween of 0.6 s, so the window does not close in mid-motion.
    after(800ms, [this] { close(); });
}

} // namespace client
