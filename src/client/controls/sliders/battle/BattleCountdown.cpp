/*
 * Builds a translucent box of fixed width with a caption above a large clock. Each new time goes
 * to the base class for value() and to the label as text, while the start of a period recolours
 * the same background and makes the clock spring up.
 */
#include "client/controls/sliders/battle/BattleCountdown.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"

namespace client {

void BattleCountdown::setUp() {
    IBattleSlider::setUp();
    // Its height follows what it holds.
    setWidth(220);
    background_ = makeSkin(MainTheme::roundSmallSkin(), MainTheme::ROUND_SMALL_SCALE9_GRID, 0);
    background_->setAlpha(0.6);
    setBackgroundSkin(background_);

    add<RTLLabel>({.text = loc("battle_remain"), .align = TextAlign::Center, .fontSize = 0.6},
                  Anchor{.top = 5, .left = 16, .right = 16});
    timeLabel_ =
        add<ShadowLabel>({.direction = TextDirection::Ltr, .fontSize = 1.2}, Anchor{.centerX = 0, .centerY = 32});
    timeLabel_->setHeight(84);
    timeLabel_->setName("time-left");
}

void BattleCountdown::setValue(int seconds) {
    // A negative time leaves both the stored value and the text as they were.
    if (seconds < 0)
        return;
    IBattleSlider::setValue(seconds);
    timeLabel_->setText(StrUtils::getNumber(StrUtils::uintToTime(seconds)));
}

void BattleCountdown::enableStars(Color color) {
    // Values below 3 are not taken as colours and leave the box unchanged.
    if (color < 3)
        return;
    background_->setColor(color);
    background_->setAlpha(0.8);
    tween(*timeLabel_, 0.5s, Ease::OutBack).from(Prop::scale, 0.4).to(Prop::scale, 1);
}

} // namespace client
