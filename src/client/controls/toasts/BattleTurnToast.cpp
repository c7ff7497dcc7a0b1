#include "client/controls/toasts/BattleTurnToast.h"

#include "client/controls/battle/StarCheck.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/controls/toasts/BattleBand.h"

namespace client {

void BattleTurnToast::initialize() {
    const bool own = side_ == 0;
    closeAfter = 2s;
    dressAsBattleBand(*this,
                      {.y = own ? 1050.0 : 400.0, .height = 240, .color = own ? 0x000088u : 0x880000u, .alpha = 0.7});
    BaseToast::initialize();
    setName("round-toast");

    add<ShadowLabel>({.text = loc(own ? "guest_label" : "enemy_label"), .fontSize = 1.4},
                     Anchor{.bottom = 50, .centerX = 0});
    playSound(fmt::format("scoreboard-{}", side_));

    int number = 0;
    for (const auto& star : StarCheck::addThree(*this, {stageWidth() / 2, 0}, score_ - 1))
        if (++number == score_)
            star->after(0.8s, [star = star.get()] { star->active(); });
}

} // namespace client
