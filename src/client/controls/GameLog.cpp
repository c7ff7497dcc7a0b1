#include "client/controls/GameLog.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"

namespace client {

void GameLog::initialize() {
    VornsLayout::initialize();
    setTouchable(false);
    setWidth(stageWidth() - 120);
    setX((stageWidth() - width()) / 2);
    // The line comes up over whatever is on show, often over other text.
    setBackgroundSkin(makeSkin(MainTheme::roundMediumInnerSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID, 0x0B1230));
    backgroundSkin()->setAlpha(0.85);
    add<ShadowLabel>({.text = text_, .color = color_, .align = TextAlign::Center, .wordWrap = true}, Anchor::fill());

    tween(*this, 0.3s, Ease::OutBack)
        .from(Prop::alpha, 0)
        .from(Prop::scaleY, 0.5)
        .to(Prop::alpha, 1)
        .to(Prop::scaleY, 1);
    tween(*this, 4s).to(Prop::y, y() + MOVING_DISTANCE);
    tween(*this, 1s).delay(3.5s).to(Prop::alpha, 0).onComplete([this] {
        dispatch(Event::COMPLETE);
        dispose();
    });
}

} // namespace client
