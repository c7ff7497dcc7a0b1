/*
 * Builds the header in two stages. `setUp` makes an invisible name label, and once the header is
 * created the ribbon unrolls behind it and the winner's decoration and the stars follow, placed by
 * the header's width and height. A winner announced before that moment is kept in `winnerPending_`
 * and shown by the creation handler.
 */
#include "client/controls/headers/BattleHeader.h"

#include "client/controls/battle/StarCheck.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

BattleHeader::BattleHeader(std::string label, bool isAllise, int score)
    : label_(std::move(label)), isAllise_(isAllise), score_(score) {
    setSize(220, 140);
}

void BattleHeader::setUp() {
    VornsLayout::setUp();
    labelDisplay_ = add<ShadowLabel>({.text = label_,
                                      .color = isAllise_ ? 0xDDDDFFu : 0xFFDDDDu,
                                      .align = TextAlign::Center,
                                      .fontSize = 1.4,
                                      .truncate = true});
    labelDisplay_->setAlpha(0);
    once(Event::CREATION_COMPLETE, this, &BattleHeader::creationCompleteHandler);
}

void BattleHeader::showWinnerLabel(bool isWinner) {
    winnerPending_ = isWinner;
    if (isWinner && isCreated())
        addWinnerLabel();
}

void BattleHeader::creationCompleteHandler() {
    const auto ribbon = add<ImageLoader>(getTexture(isAllise_ ? "ribbon-blue" : "ribbon-red"),
                                         MainTheme::RIBBON_SCALE9_GRID, Anchor{.top = 0, .bottom = 0, .centerX = 0});
    tween(*ribbon, 0.6s, Ease::OutBack).from(Prop::width, 0).to(Prop::width, width());

    // The label has been a child since `setUp`; adding it again lifts it above the ribbon, which
    // came later.
    addChild(labelDisplay_);
    // At the constructor's height of 140 this resolves 1.4, the size given in `setUp`, and the
    // label sits 7 units above the middle.
    labelDisplay_->setFontSize(RTLLabel::resolveSize(0.01 * height()));
    labelDisplay_->setAnchor({.left = 80, .right = 80, .centerY = -0.05 * height()});
    tween(*labelDisplay_, 0.3s).delay(0.5s).to(Prop::alpha, 1);

    if (winnerPending_)
        addWinnerLabel();
    if (score_ != NO_STARS)
        addStars();
}

void BattleHeader::addStars() {
    int number = 0;
    // All three stars are added whatever the score. With a score of 2 the first lights after 1
    // second, the second after 1.5, and the third stays unlit.
    for (const auto& star : StarCheck::addThree(*this, {width() / 2, -90}))
        if (++number <= score_)
            star->after(0.5s + number * 0.5s, [star = star.get()] { star->active(); });
}

void BattleHeader::addWinnerLabel() {
    add<ShadowLabel>({.text = loc("winner_label")}, Anchor::center(0, 67.2));

    const auto shine = OpenBookOverlay::factory().buildArmatureDisplay("shine");
    shine->setTouchable(false);
    shine->setPosition(width() / 2, 0);
    shine->setScaleXY(4, 2);
    shine->setAlpha(0.7);
    shine->setTimeScale(0.5);
    shine->play("rotate");
    // Index 0 puts the shine behind the ribbon and the name.
    addChildAt(shine, 0);
}

} // namespace client
