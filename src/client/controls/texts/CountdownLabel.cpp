/*
 * Lays out a dial with a turning needle beside a time text, which is written anew at each draw.
 * Sizes are taken from the height once, in initialize, so another height must be set before then.
 */
#include "client/controls/texts/CountdownLabel.h"

#include "client/controls/indicators/Needle.h"
#include "client/controls/texts/RTLLabel.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void CountdownLabel::initialize() {
    VornsLayout::initialize();
    const bool left = iconPosition != HAlign::Right;
    // At the default height of 84, the needle is 50.4 high, the font factor 0.6 and the text's
    // inset on the dial's side 67.2.
    const double side = height();

    const auto dial = add<ImageLoader>(getTexture("timer"), left ? Anchor{.left = 0} : Anchor{.right = 0});
    dial->setSize(side, side);
    const auto needle = dial->add<Needle>(0.55);
    needle->setHeight(0.6 * side);
    needle->setScaleX(needle->scaleY());
    needle->setPosition(side / 2, side / 2);
    needle->play(2s);

    label_ = add<RTLLabel>({.align = TextAlign::Center, .direction = TextDirection::Ltr, .fontSize = side / 140},
                           Anchor{.left = left ? 0.8 * side : 3, .right = left ? 3 : 0.8 * side, .centerY = 0});
}

void CountdownLabel::draw() {
    label_->setText(StrUtils::getNumber(StrUtils::uintToTime(time_)));
    VornsLayout::draw();
}

} // namespace client
