#pragma once

#include "client/controls/overlays/BaseOverlay.h"
#include "client/models/vo/BattleData.h"

namespace client {

/// The banner that presents both players for two seconds as a battle begins.
class BattleStartOverlay : public BaseOverlay {
public:
    explicit BattleStartOverlay(const BattleData& battleData);

    void disappear();

protected:
    void initialize() override;

private:
    BattleSide allise_;
    BattleSide axis_;
    Ref<LayoutGroup> container_;
};

} // namespace client
