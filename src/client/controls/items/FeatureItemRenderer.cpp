/*
 * Sets a key at the start and a value at the end of a row with a translucent stripe behind them,
 * and fades the row in at each commit. The parts come from three virtual factories, which a
 * subclass can replace one by one.
 */
#include "client/controls/items/FeatureItemRenderer.h"

#include "client/controls/texts/LTRLable.h"

namespace client {

void FeatureItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(64);
    setBackgroundSkin(backgroundFactory());
    keyDisplay_ = keyLabelFactory();
    valueDisplay_ = valueLabelFactory();
}

void FeatureItemRenderer::commitData() {
    stopTweens();
    // Rows start 1/30 s apart: row 6 waits 0.2 s, as long as one fade takes.
    tween(*this, 0.2s).delay(index() * 1.0s / 30).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

Ref<DisplayObject> FeatureItemRenderer::backgroundFactory() {
    const auto stripe = make<Quad>(1, 1, index() % 2 == 0 ? WHITE : 0xAAAAAA);
    stripe->setAlpha(0.5);
    return stripe;
}

Ref<Label> FeatureItemRenderer::addKeyLabel(double scale, Color color) {
    return add<RTLLabel>({.color = color, .fontSize = 0.9 * scale}, Anchor{.start = 10, .centerY = 0});
}

Ref<Label> FeatureItemRenderer::addValueLabel(double scale, Color color) {
    // The negative margins let the box reach beyond the row, to a height of 90 where the row has
    // 64.
    const auto value = add<LTRLable>({.color = color, .align = TextAlign::Left, .fontSize = scale},
                                     Anchor{.top = -16, .bottom = -10, .end = 10});
    // Drawn from the top of that box, the value would stand half a row above its key.
    value->setVerticalAlign(VAlign::Middle);
    return value;
}

} // namespace client
