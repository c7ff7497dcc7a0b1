/*
 * Shows a sticker's text in a bubble that grows in, waits and shrinks away; the constructor's flag
 * picks its name, skin and padding.
 */
#include "client/controls/battle/StickerBubble.h"

#include "client/controls/texts/RTLLabel.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

void StickerBubble::setUp() {
    VornsLayout::setUp();
    setName(inverse_ ? "enemy-bubble" : "own-bubble");
    setTouchable(false);
    setVisible(false);
    setBackgroundSkin(inverse_ ? makeSkin(getTexture("tooltip-bg-top-left"), {38, 38, 2, 2})
                               : makeSkin(getTexture("tooltip-bg-bot-right"), {14, 14, 2, 2}));
    setLayout<HorizontalLayout>({.padding = inverse_ ? Insets{60, 36, 36, 36} : Insets{24, 36, 72, 36}});
    label_ = add<RTLLabel>({.color = 0, .align = TextAlign::Center, .fontSize = 1.2});
}

void StickerBubble::say(int type) {
    label_->setText(loc(fmt::format("sticker_{}", type)));
    setVisible(true);
    // Also drops the pending hide of an earlier sticker, which would otherwise cut this one short.
    stopTweens();
    tween(*this, 0.2s, Ease::OutBack).from(Prop::scale, 0.5).to(Prop::scale, 1);
    // Starts 4 s after the call and takes 0.2 s, so the event is sent after about 4.2 s.
    tween(*this, 0.2s, Ease::InBack).delay(4s).to(Prop::scale, 0.5).onComplete([this] {
        setVisible(false);
        dispatch(Event::COMPLETE);
    });
    playSound("whoosh");
}

} // namespace client
