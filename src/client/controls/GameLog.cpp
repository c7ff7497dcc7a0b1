/*
 * Lays out one centred line of text, then starts three tweens together that carry it through its
 * whole life, from popping in to disposing itself.
 */
#include "client/controls/GameLog.h"

#include "client/controls/texts/ShadowLabel.h"

namespace client {

void GameLog::initialize() {
    VornsLayout::initialize();
    setTouchable(false);
    setWidth(stageWidth() - 120);
    setX((stageWidth() - width()) / 2);
    add<ShadowLabel>(
        {.text = text_, .color = color_, .align = TextAlign::Center, .wordWrap = true, .lastAlign = TextAlign::Center},
        Anchor::fill());

    tween(*this, 0.3s, Ease::OutBack)
        .from(Prop::alpha, 0)
        .from(Prop::scaleY, 0.5)
        .to(Prop::alpha, 1)
        .to(Prop::scaleY, 1);
    tween(*this, 4s).to(Prop::y, y() + MOVING_DISTANCE);
    // The fade begins at 3.5 s and ends at 4.5 s, half a second after the rise has stopped, so the
    // line is disposed when it is already invisible.
    tween(*this, 1s).delay(3.5s).to(Prop::alpha, 0).onComplete([this] {
        dispatch(Event::COMPLETE);
        dispose();
    });
}

} // namespace client
