#include "client/controls/tooltips/BaseTooltip.h"

namespace client {

void BaseTooltip::initialize() {
    ClosableLayout::initialize();
    const Point anchor = options_.position.center();
    const bool left = options_.halign ? options_.halign == HAlign::Left : anchor.x < stageWidth() / 2;
    const bool top = options_.valign ? options_.valign == VAlign::Top : anchor.y < stageHeight() / 2;
    setBackgroundSkin(
        makeSkin(getTexture(fmt::format("tooltip-bg-{}-{}", top ? "top" : "bot", left ? "left" : "right")),
                 Rect(left ? 38 : 14, top ? 36 : 14, 2, 2)));

    constexpr double margin = 80;
    const double above = top ? 50 : 40;
    const double below = 100 - above;
    setWidth(stageWidth() * options_.hSize);
    labelDisplay_ = add<RTLLabel>({.text = options_.message,
                                   .color = 0,
                                   .align = TextAlign::Justify,
                                   .wordWrap = true,
                                   .lastAlign = TextAlign::Center,
                                   .fontSize = options_.fontScale,
                                   .leading = -10,
                                   .touchable = false},
                                  Anchor{.top = above, .left = margin, .width = width() - 2 * margin});
    const double textHeight = labelDisplay_->textSize().height;
    setHeight(above + textHeight + below + footerHeight());
    setPosition(anchor);
    setPivot(left ? 0 : width(), top ? 0 : textHeight + 6 * PADDING);

    setVisible(false);
    tween(*this, 0.2s, Ease::OutBack)
        .delay(0.1s)
        .to(Prop::scale, 1)
        .onStart([this] { transitionInStarted(); })
        .onComplete([this] { transitionInCompleted(); });
}

void BaseTooltip::transitionInStarted() {
    setScale(0);
    setVisible(true);
    ClosableLayout::transitionInStarted();
}

} // namespace client
